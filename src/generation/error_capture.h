// The error-capture convention: with "Capture errors and continue" checked a
// procedure catches its own failure, shows one message and returns; with it
// unchecked the failure travels on to the caller.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "shell/form1.h"

namespace quillon {

// Runs `body`. Returns false when it failed and the failure was captured
// (after showing the message that `message()` builds).
template <class Body, class Message>
bool CaptureWith(Form1& form, Message&& message, Body&& body) {
  if (!form.mnuErrorCapture.Checked) {
    body();
    return true;
  }
  try {
    body();
    return true;
  } catch (const std::exception&) {
    form.Services.ShowMessage(message());
    return false;
  }
}

template <class Body>
bool Capture(Form1& form, std::string_view message, Body&& body) {
  return CaptureWith(form, [message] { return std::string(message); }, body);
}

// A check whose failure means "refused": returns what `check` returns; when
// errors are captured, a failure inside it also counts as false.
template <class Check>
bool PassesCheck(Form1& form, Check&& check) {
  if (!form.mnuErrorCapture.Checked) return check();
  try {
    return check();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quillon
