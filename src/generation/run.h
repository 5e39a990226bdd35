// The OK command: one generation run, from the controls to the complete file
// text in the output box.
#pragma once

#include "shell/form1.h"

namespace quillon {

// Runs a generation. Returns true when the run completed; false when it failed
// and the failure was captured (its message shown). With errors not captured
// a failure leaves this function as an exception.
bool OkButton_Click(Form1& form);

// With automatic reduction on, switches a custom fraction that equals a
// quarter, a half, three quarters or the whole circle to that fixed entry.
void SegmentCheck(Form1& form);

// The caption: the current file name and the base caption, or the base alone.
void SetMyCaption(Form1& form);

// Progress rule: a bar's end point for index i of a loop whose last index is n.
int ProgressEnd(int width, double i, double n);

inline constexpr const char* kRunFailedMessage =
    "Error in Generation function, try lowering a setting.";

}  // namespace quillon
