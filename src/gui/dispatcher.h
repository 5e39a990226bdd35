// The one way from a widget event to the logic: run the handler, report what
// escapes it, then bring every widget up to date from the models.
#pragma once

#include <functional>

namespace quillon::gui {

class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  // Runs `handler` and refreshes the widgets. Returns false, running nothing,
  // while the widgets are being refreshed from the models or another handler
  // runs (its modal boxes keep the window from input, but not from timers).
  virtual bool Dispatch(const std::function<void()>& handler) = 0;
  // Whether the widgets are being brought up to date from the models.
  virtual bool Refreshing() const = 0;
};

}  // namespace quillon::gui
