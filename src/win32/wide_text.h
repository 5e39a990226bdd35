// Text between Quillon's UTF-8 and the wide (UTF-16) strings of the Win32
// API, which the window uses throughout.
#pragma once

#include <string>
#include <string_view>

namespace quillon::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace quillon::win32
