// Services whose idle tasks wait until the test runs them, as an event loop
// held by the test would.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace quillon::testing {

template <class Services>
class HeldIdleTasks : public Services {
 public:
  using Services::Services;
  void RunWhenIdle(std::function<void()> task) override { idle.push_back(std::move(task)); }
  void RunIdleTasks() {
    while (!idle.empty()) {
      auto task = std::move(idle.front());
      idle.pop_front();
      task();
    }
  }
  std::deque<std::function<void()>> idle;
};

}  // namespace quillon::testing
