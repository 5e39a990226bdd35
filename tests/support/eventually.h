// Waiting on a condition that another process or thread makes true, for the
// tests without an event loop: polled until it holds. The bound only ends a
// test that would otherwise hang; a loaded machine never comes near it.
#pragma once

#include <chrono>
#include <thread>

namespace quillon::testing {

inline constexpr std::chrono::seconds kLongWait{30};

// Whether `done()` held within kLongWait.
template <class Done>
bool Eventually(Done&& done) {
  const auto deadline = std::chrono::steady_clock::now() + kLongWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace quillon::testing
