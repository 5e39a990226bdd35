#include "win32/save_file_dialog.h"

#include <commdlg.h>

#include <vector>

#include "toolkit/run_time_error.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

// Room for a long path (\\?\ paths reach 32767 characters).
constexpr size_t kPathRoom = 32768;

// Backslashes, which the dialog takes for a folder's separators.
std::wstring WindowsPath(std::string_view path) {
  std::wstring wide = Widen(path);
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return wide;
}

}  // namespace

std::wstring DialogFilter(std::string_view filter) {
  if (filter.empty()) return {};
  std::wstring out = Widen(filter);
  for (wchar_t& c : out)
    if (c == L'|') c = L'\0';
  out.push_back(L'\0');
  out.push_back(L'\0');
  return out;
}

bool ShowWin32SaveDialog(HWND owner, SaveDialog& dialog) {
  std::vector<wchar_t> file(kPathRoom, L'\0');
  const std::wstring name = WindowsPath(dialog.FileName);
  name.copy(file.data(), std::min(name.size(), kPathRoom - 1));
  const std::wstring folder = WindowsPath(dialog.InitDir);
  const std::wstring filter = DialogFilter(dialog.Filter);
  OPENFILENAMEW box{};
  box.lStructSize = sizeof box;
  box.hwndOwner = owner;
  box.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  box.nFilterIndex = static_cast<DWORD>(dialog.FilterIndex > 0 ? dialog.FilterIndex : 1);
  box.lpstrFile = file.data();
  box.nMaxFile = static_cast<DWORD>(file.size());
  box.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  // The record's flags are the dialog's own (overwrite prompt, the folder
  // must exist, Explorer style); the program's working folder stays.
  box.Flags = static_cast<DWORD>(dialog.Flags) | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&box)) {
    if (CommDlgExtendedError() != 0) throw RunTimeError("Can't show the save dialog");
    return false;
  }
  dialog.FileName = Narrow(file.data());
  return true;
}

}  // namespace quillon::win32
