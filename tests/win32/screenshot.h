// A window's picture as the screen shows it (the window on top), written as
// a PNG through the Windows Imaging Component.
#pragma once

#include <windows.h>

#include <string>

namespace quillon::win32::testing {

// False when the picture could not be taken or written.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace quillon::win32::testing
