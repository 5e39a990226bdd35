/*
 * Answers a request for help or the version by writing text to standard output and returning an
 * exit status, 0 when written and 1 when not. Other command lines give no status, and the program
 * goes on to its window.
 */
#include "win32/information_options.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string_view>

#include "toolkit/version.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

// Writes to the standard output it was given (a pipe, a file), else to the
// console of the program that started it.
bool Write(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!out || out == INVALID_HANDLE_VALUE) {
    // The handle must be fetched again, as the first one was taken before there was a console.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) out = GetStdHandle(STD_OUTPUT_HANDLE);
  }
  if (!out || out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A partial write counts as a failure too.
  return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

std::string WindowHelpText() {
  return "quillon: the Quillon window, which writes LDraw primitive files.\n"
         "Usage: quillon [OPTIONS]\n"
         "\n"
         "Options:\n"
         "  -h,--help                     Print this help message and exit\n"
         "  --version                     Print the program's name and version\n";
}

std::optional<int> AnswerInformationOption() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return std::nullopt;
  // Argument 0 is the program, and only the next one is looked at. The text is copied before the
  // argument block is freed.
  const std::string option = count >= 2 ? Narrow(arguments[1]) : std::string();
  LocalFree(arguments);
  if (option == "-h" || option == "--help") return Write(WindowHelpText()) ? 0 : 1;
  if (option == "--version") return Write(VersionText("quillon") + "\n") ? 0 : 1;
  return std::nullopt;
}

}  // namespace quillon::win32
