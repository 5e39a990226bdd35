// A modal box that asks for one line of text: the question, a text box, OK
// and Cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillon::win32 {

// The text typed when OK is pressed; nothing for Cancel or Escape.
std::optional<std::string> AskForText(HWND owner, std::string_view question,
                                      const std::wstring& title);

}  // namespace quillon::win32
