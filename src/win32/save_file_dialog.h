// The platform's own save dialog (GetSaveFileNameW, Explorer style) over the
// window's save dialog record: its folder, name, filter and flags.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/platform_services.h"

namespace quillon::win32 {

// Shows the dialog modally over `owner`. On OK the record's FileName
// becomes the full path chosen and the result is true; a cancel leaves the
// record as it was. Throws RunTimeError when the dialog cannot be shown.
bool ShowWin32SaveDialog(HWND owner, SaveDialog& dialog);

// The filter "text|pattern|text|pattern" as the dialog takes it: each part
// ended by a NUL, the whole by one more.
std::wstring DialogFilter(std::string_view filter);

}  // namespace quillon::win32
