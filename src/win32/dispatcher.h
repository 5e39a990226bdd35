// The one way from a control's notification to the logic: run the handler,
// report what escapes it, then bring every control up to date from the
// models.
#pragma once

#include <functional>

namespace quillon::win32 {

class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  // Runs `handler` and refreshes the controls. Returns false, running
  // nothing, while the controls are being refreshed from the models or
  // another handler runs (its modal boxes keep the window from input, but
  // not from timers and posted messages).
  virtual bool Dispatch(const std::function<void()>& handler) = 0;
  // Whether the controls are being brought up to date from the models.
  virtual bool Refreshing() const = 0;
};

}  // namespace quillon::win32
