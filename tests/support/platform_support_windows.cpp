/*
 * Gives the Windows answers to the same support questions and starts programs directly with
 * CreateProcessW, without a shell. RunAndWait turns the arguments into one command line, builds
 * the child's environment from this process's own plus the given assignments, and hands over two
 * files as its output and error. It then blocks until the child ends.
 */
#include "platform_support.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

#include "toolkit/command_line.h"
#include "toolkit/windows_support.h"

namespace quillon::testing {
namespace {

// This process's environment with the assignments laid over it, as the
// block CreateProcessW takes (sorted, each ending in NUL, one more at the end).
std::wstring EnvironmentBlock(const std::string& assignments) {
  // The map gives the block its sorted order and lets an assignment replace an inherited variable
  // of the same name.
  std::map<std::wstring, std::wstring> variables;
  if (wchar_t* own = ::GetEnvironmentStringsW()) {
    for (const wchar_t* entry = own; *entry; entry += wcslen(entry) + 1) {
      const std::wstring text(entry);
      // The search starts at 1 because Windows keeps entries whose names begin with "=". In
      // "=C:=C:\work" it finds the second sign, giving the name "=C:" and the value "C:\work".
      const size_t equals = text.find(L'=', 1);
      if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    ::FreeEnvironmentStringsW(own);
  }
  for (const std::string& word : SplitCommandLine(assignments)) {
    const size_t equals = word.find('=');
    if (equals != std::string::npos)
      variables[WideText(word.substr(0, equals))] = WideText(word.substr(equals + 1));
  }
  std::wstring block;
  for (const auto& [name, value] : variables) block += name + L"=" + value + L'\0';
  return block + L'\0';
}

HANDLE Inheritable(const std::string& path) {
  // The TRUE makes the handle inheritable; without it the child could not write to the file. The
  // caller closes the handle.
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return ::CreateFileW(WideText(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

// Names no file can be created under: a folder inside NUL.
const char* const kNoSettingsFolder = "NUL\\no-settings";

bool RunningAsRoot() { return false; }
bool HasPosixShell() { return false; }
bool FoundNamesUseSlashes() { return false; }
bool PermissionsCanHideFiles() { return false; }

std::string FreshTemporaryName(const std::string& prefix) {
  std::random_device random;
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (;;) {
    const std::filesystem::path name =
        folder / (prefix + "-" + std::to_string(random() % 1000000000u));
    // CREATE_NEW fails when the file exists, so checking the name and claiming it are a single
    // step, and a taken number leads to another draw.
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      ::CloseHandle(file);
      return Utf8Text(name.wstring());
    }
  }
}

int RunAndWait(const std::string& program, const std::vector<std::string>& args,
               const std::string& environment, const std::string& outputPath,
               const std::string& errorPath) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  // Kept in a variable because CreateProcessW needs a command line buffer it may write to.
  std::wstring line = WindowsCommandLine(words);
  std::wstring block = EnvironmentBlock(environment);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The three handles below count only with this flag, and reach the child only because
  // CreateProcessW is told to inherit handles.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = Inheritable(outputPath);
  startup.hStdError = Inheritable(errorPath);
  PROCESS_INFORMATION started{};
  // Wine on a loaded machine now and then fails to start a program with
  // ERROR_INTERNAL_ERROR, and starts it when asked again.
  BOOL ok = FALSE;
  DWORD error = 0;
  for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
    ok = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                          block.data(), nullptr, &startup, &started);
    // Read at once, before the CloseHandle calls below can replace the thread's last error.
    error = ok ? 0 : ::GetLastError();
    // Success leaves error at 0 and ends the loop here as well; only ERROR_INTERNAL_ERROR leads to
    // another of the three attempts.
    if (error != ERROR_INTERNAL_ERROR) break;
  }
  ::CloseHandle(startup.hStdOutput);
  ::CloseHandle(startup.hStdError);
  if (!ok) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", program.c_str(),
                 static_cast<unsigned long>(error));
    return -1;
  }
  ::WaitForSingleObject(started.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(started.hProcess, &status);
  ::CloseHandle(started.hProcess);
  ::CloseHandle(started.hThread);
  // Codes above the int range come out negative: an access violation, 0xC0000005, is returned as
  // -1073741819.
  return static_cast<int>(status);
}

}  // namespace quillon::testing
