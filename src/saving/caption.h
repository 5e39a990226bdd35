// The window's caption, which names the file last saved and marks a text
// with hand edits that are not saved.
#pragma once

#include "window/form1.h"

namespace quillon {

// The caption: the current file name and the base caption, or the base alone;
// after the mark when the text holds unsaved hand edits.
void SetMyCaption(Form1& form);

// Whether the output text holds hand edits made since it was last saved or
// made by a run.
bool HasUnsavedEdits(const Form1& form);
// Puts the mark on the caption as it stands, or takes it off.
void ShowModifiedMark(Form1& form);

// What stands before a caption whose text holds unsaved hand edits.
inline constexpr const char* kModifiedMark = "*";

}  // namespace quillon
