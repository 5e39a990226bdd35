// quillon.exe's --help and --version, answered on the console of the
// program that started it (a GUI program has none of its own).
#pragma once

#include <optional>
#include <string>

namespace quillon::win32 {

std::string WindowHelpText();

// The exit status when the command line asks for help or the version;
// nothing when it asks for the window.
std::optional<int> AnswerInformationOption();

}  // namespace quillon::win32
