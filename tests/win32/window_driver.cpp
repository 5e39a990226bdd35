/*
 * Runs a program as a child process and works its windows from this process. The constructor keeps
 * the process handle and id: the id narrows each search of the desktop's top-level windows, and
 * the handle tells whether the program has ended. WaitForWindow stores the main window that
 * Control, Click and Close act on, so it has to succeed before they are called. Button presses are
 * posted and texts are sent, and the waits poll through Eventually.
 */
#include "window_driver.h"

#include "eventually.h"
#include "win32/wide_text.h"

namespace quillon::win32::testing {
namespace {

struct Search {
  DWORD process;
  const wchar_t* cls;  // null: any dialog of the process's
  HWND found = nullptr;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process || !IsWindowVisible(window)) return TRUE;
  wchar_t cls[64] = {};
  GetClassNameW(window, cls, 64);
  if (std::wstring(cls) != search->cls) return TRUE;
  search->found = window;
  // FALSE ends the enumeration, so the first visible match is the one kept.
  return FALSE;
}

HWND TopLevel(DWORD process, const wchar_t* cls) {
  Search search{process, cls};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The file name box of the Explorer-style save dialog: the combo box cmb13,
// or the edit box edt1 of older dialogs.
constexpr int kNameCombo = 0x47C, kNameEdit = 0x480;

}  // namespace

WindowProgram::WindowProgram(const std::string& program, const std::string& settingsFolder) {
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into its command
  // line, hence a buffer of our own.
  std::wstring line = L"\"" + Widen(program) + L"\"";
  // Set before the start because the child gets a copy of this process's environment. The variable
  // stays set here afterwards.
  SetEnvironmentVariableW(L"QUILLON_CONFIG_DIR", Widen(settingsFolder).c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &started)) {
    process_ = started.hProcess;
    id_ = started.dwProcessId;
    CloseHandle(started.hThread);
  }
}

WindowProgram::~WindowProgram() {
  if (!process_) return;
  // A wait of 0 only asks whether the process has ended; one still running is terminated, so that
  // it doesn't outlive this object.
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 1);
  CloseHandle(process_);
}

HWND WindowProgram::WaitForWindow() {
  quillon::testing::Eventually(
      [this] { return (window_ = TopLevel(id_, L"QuillonMainWindow")) != nullptr; });
  return window_;
}

// The edit box of the dialog's name box once the dialog has filled it
// (answered earlier, the dialog's own start would overwrite the answer).
HWND NameBox(HWND dialog) {
  struct Found {
    HWND box = nullptr;
  } found;
  // EnumChildWindows also visits nested children, so an edit box inside the combo box is found. An
  // empty text counts as not filled yet.
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM data) {
        wchar_t cls[16] = {};
        GetClassNameW(child, cls, 16);
        const int id = GetDlgCtrlID(child);
        if (std::wstring(cls) != L"Edit" || (id != kNameCombo && id != kNameEdit) ||
            !IsWindowVisible(child) || WindowProgram::Text(child).empty())
          return TRUE;
        reinterpret_cast<Found*>(data)->box = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.box;
}

HWND WindowProgram::WaitForDialog(bool saveDialog) {
  HWND dialog = nullptr;
  quillon::testing::Eventually([&] {
    dialog = TopLevel(id_, L"#32770");
    return dialog && (!saveDialog || NameBox(dialog));
  });
  return dialog;
}

std::string WindowProgram::AnswerMessageBox(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM all) {
        reinterpret_cast<std::string*>(all)->append(Text(child));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  // Posted, so this call doesn't wait for whatever the program does after OK. The texts are
  // gathered first, while the box still exists.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  quillon::testing::Eventually([box] { return !IsWindow(box); });
  return text;
}

HWND WindowProgram::Control(const wchar_t* cls, const wchar_t* caption) const {
  return FindWindowExW(window_, nullptr, cls, caption);
}

void WindowProgram::Click(HWND button) const {
  PostMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

std::string WindowProgram::Text(HWND control) {
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length, for the closing NUL that WM_GETTEXT counts in its buffer size but
  // not in its result: "Save" gives length 4, a buffer of 5 and a result of 4, to which the string
  // is then cut.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got));
  return Narrow(text);
}

void WindowProgram::AnswerSaveDialog(HWND dialog, const std::string& path) {
  // Sent, not posted: the name is in the box before OK is queued, and the widened string lives
  // until the call returns.
  SendMessageW(NameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(path).c_str()));
  HWND save = FindWindowExW(dialog, nullptr, L"Button", nullptr);
  while (save && GetDlgCtrlID(save) != IDOK) save = FindWindowExW(dialog, save, L"Button", nullptr);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(save));
}

int WindowProgram::Close() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  // When the wait runs out the process is left running, and the destructor terminates it.
  if (!quillon::testing::Eventually(
          [this] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }))
    return -1;
  DWORD status = 0;
  GetExitCodeProcess(process_, &status);
  return static_cast<int>(status);
}

}  // namespace quillon::win32::testing
