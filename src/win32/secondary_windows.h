// The window's modal windows other than message boxes and the save dialog:
// Options, help and about, each over its record (shell/), owned by the main
// window and shown until it is closed.
#pragma once

#include <windows.h>

#include "window/form1.h"

namespace quillon::win32 {

void RunOptionsDialog(Form1& form, HWND owner);
void RunHelpWindow(Form1& form, HWND owner);
void RunAboutBox(Form1& form, HWND owner);

}  // namespace quillon::win32
