// Saving the output text as a primitive file: the folder reminder, the save
// dialog and the folder that is offered next time.
#pragma once

#include "window/form1.h"

namespace quillon {

void WireSaveCommands(Form1& form);

// The Save As button and File > Save As: the save flow, then the caption.
void SaveButton_Click(Form1& form);
void FileMenuSaveAs_Click(Form1& form);

// File > Save: writes the text to the file it was last saved to, without a
// dialog or the reminder; a text without one goes through Save As.
void FileMenuSave_Click(Form1& form);

// Before the window closes: a text with unsaved hand edits asks Save, Discard
// or Cancel. Whether the window may close (false for Cancel and for a save
// that did not happen).
bool Form_QueryUnload(Form1& form);
inline constexpr const char* kUnsavedEditsQuestion =
    "The output text has changes that are not saved.\rSave them first?";

// The save flow itself.
void FileSave_Click(Form1& form);
// Sets up and shows the dialog; CurrentFileName takes the dialog's file name.
// Whether the user chose a file (false for a cancel and a dialog that failed).
bool GetFileSaveName(Form1& form);

}  // namespace quillon
