// The user's folders, the clock and the search path on Windows. Settings
// live in %APPDATA%\quillon, private files in %LOCALAPPDATA%\quillon (both
// readable by the user alone through the profile's own permissions).
#include "toolkit/system_folders.h"

#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <cwctype>
#include <filesystem>
#include <vector>

#include "toolkit/windows_support.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

bool IsFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The endings Windows tries for a bare program name (PATHEXT).
std::vector<std::wstring> ProgramEndings() {
  std::string list = Environment("PATHEXT");
  if (list.empty()) list = ".COM;.EXE;.BAT;.CMD";
  std::vector<std::wstring> endings{L""};
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(';', start), list.size());
    if (end > start) endings.push_back(WideText(list.substr(start, end - start)));
    start = end + 1;
  }
  return endings;
}

bool ProgramAt(const std::wstring& path) {
  for (const std::wstring& ending : ProgramEndings())
    if (IsFile(path + ending)) return true;
  return false;
}

// A fresh folder in the temporary folder; empty when none can be made.
std::string FreshPrivateFolder() {
  wchar_t temporary[MAX_PATH + 1];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, temporary);
  if (n == 0 || n > MAX_PATH) return {};
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    wchar_t leaf[32];
    ::swprintf(leaf, 32, L"quillon-%06x",
               (::GetCurrentProcessId() * 2654435761u ^ ::GetTickCount() ^ attempt) & 0xffffffu);
    const std::wstring folder = std::wstring(temporary) + leaf;
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return Utf8Text(folder);
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

}  // namespace

std::string Environment(const char* name) {
  const wchar_t* value = ::_wgetenv(WideText(name).c_str());
  return value ? Utf8Text(value) : std::string();
}

std::string HomeFolder() {
  if (const std::string profile = Environment("USERPROFILE"); !profile.empty()) return profile;
  const std::string drive = Environment("HOMEDRIVE");
  const std::string path = Environment("HOMEPATH");
  return path.empty() ? "." : drive + path;
}

std::string LocalTimeText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_s(&local, &now);
  char buf[64];
  const size_t n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

bool IsProgramOnPath(std::string_view name) {
  const std::wstring wide = WideText(name);
  if (name.find_first_of("/\\:") != std::string_view::npos) return ProgramAt(wide);
  const std::string path = Environment("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find(';', start), path.size());
    const std::string folder = path.substr(start, end - start);
    if (!folder.empty() && ProgramAt(WideText(folder) + L"\\" + wide)) return true;
    start = end + 1;
  }
  return false;
}

std::string ExecutableFolder() {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n == 0) {
      std::error_code error;
      const fs::path current = fs::current_path(error);
      return error ? std::string(".") : Utf8Text(current.wstring());
    }
    if (n < exe.size()) {
      exe.resize(n);
      break;
    }
    exe.resize(exe.size() * 2);
  }
  return Utf8Text(fs::path(exe).parent_path().wstring());
}

std::string SettingsFolderFromEnvironment() {
  if (const std::string own = Environment("QUILLON_CONFIG_DIR"); !own.empty()) return own;
  if (const std::string roaming = Environment("APPDATA"); !roaming.empty())
    return roaming + "\\quillon";
  return HomeFolder() + "\\AppData\\Roaming\\quillon";
}

std::string PrivateFolderFromEnvironment() {
  if (const std::string local = Environment("LOCALAPPDATA"); !local.empty())
    return local + "\\quillon";
  return HomeFolder() + "\\AppData\\Local\\quillon";
}

std::string PrivatePreviewFolder() {
  const std::string folder = PrivateFolderFromEnvironment();
  std::error_code ignored;
  fs::create_directories(fs::path(WideText(folder)), ignored);
  if (fs::is_directory(fs::path(WideText(folder)), ignored)) return folder;
  const std::string fresh = FreshPrivateFolder();
  return fresh.empty() ? folder : fresh;
}

// Windows tells it only by trying: a file that goes when it is closed.
bool FolderIsWritable(const std::string& folder) {
  if (folder.empty()) return false;
  const std::wstring probe =
      WideText(folder) + L"\\.quillon-probe-" + std::to_wstring(::GetCurrentProcessId());
  const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

bool IsSystemFolder(const std::string& folder) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(fs::path(WideText(folder)), error);
  if (error) real = fs::path(WideText(folder));
  auto lower = [](std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
  };
  const std::wstring path = lower(real.make_preferred().wstring());
  for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
    const std::string tree = Environment(name);
    if (tree.empty()) continue;
    std::wstring top = lower(fs::path(WideText(tree)).make_preferred().wstring());
    while (!top.empty() && top.back() == L'\\') top.pop_back();
    if (path.starts_with(top) && (path.size() == top.size() || path[top.size()] == L'\\'))
      return true;
  }
  return false;
}

std::vector<std::string> UsualLibraryFolders() { return {"C:\\LDraw", HomeFolder() + "\\LDraw"}; }

}  // namespace quillon
