// The error-capture convention ("Capture errors and continue"): with errors
// captured a procedure catches its own failure and carries on, reporting it
// as it sees fit (a message, a refusal, or nothing at all); with errors not
// captured the failure travels on to the caller.
#pragma once

#include <exception>

namespace quillon {

// Runs `body`. Returns false when it failed and the failure was captured,
// after calling `onCaptured()`.
template <class Body, class OnCaptured>
bool RunCaptured(bool captureErrors, Body&& body, OnCaptured&& onCaptured) {
  if (!captureErrors) {
    body();
    return true;
  }
  try {
    body();
    return true;
  } catch (const std::exception&) {
    onCaptured();
    return false;
  }
}

// Runs `body`; a captured failure is dropped without a word.
template <class Body>
bool RunQuietly(bool captureErrors, Body&& body) {
  return RunCaptured(captureErrors, body, [] {});
}

// A check whose failure means "refused": returns what `check` returns; when
// errors are captured, a failure inside it also counts as false.
template <class Check>
bool PassesCheck(bool captureErrors, Check&& check) {
  bool passed = false;
  RunQuietly(captureErrors, [&] { passed = check(); });
  return passed;
}

}  // namespace quillon
