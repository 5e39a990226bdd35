// The error-capture convention for the handlers: the policy is the
// "Capture errors and continue" mark, and a captured failure shows its
// message through the platform.
#pragma once

#include <string>
#include <string_view>

#include "panel/panel.h"
#include "toolkit/error_capture.h"

namespace quillon {

// Runs `body`. Returns false when it failed and the failure was captured
// (after showing the message that `message()` builds).
template <class Body, class Message>
bool CaptureWith(Panel& form, Message&& message, Body&& body) {
  return RunCaptured(form.mnuErrorCapture.Checked, body,
                     [&] { form.Services.ShowMessage(message()); });
}

template <class Body>
bool Capture(Panel& form, std::string_view message, Body&& body) {
  return CaptureWith(
      form, [message] { return std::string(message); }, body);
}

// A check whose failure means "refused" (see the toolkit's PassesCheck).
template <class Check>
bool PassesCheck(Panel& form, Check&& check) {
  return PassesCheck(form.mnuErrorCapture.Checked, check);
}

// A step whose captured failure is skipped without a word.
template <class Step>
void RunStep(Panel& form, Step&& step) {
  RunQuietly(form.mnuErrorCapture.Checked, step);
}

}  // namespace quillon
