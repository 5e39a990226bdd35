// Drives a real quillon.exe from outside, as a user's clicks do: starts it,
// finds its window and controls, clicks them by the messages they send, and
// answers its save dialog.
#pragma once

#include <windows.h>

#include <string>

namespace quillon::win32::testing {

class WindowProgram {
 public:
  // Starts `program` with QUILLON_CONFIG_DIR set to `settingsFolder`.
  WindowProgram(const std::string& program, const std::string& settingsFolder);
  ~WindowProgram();
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  bool Started() const { return process_ != nullptr; }
  // Its main window once shown; null if it never shows.
  HWND WaitForWindow();
  // A modal box or dialog of the program's (with `saveDialog`, the save
  // dialog once it has filled in its name box); null if none opens.
  HWND WaitForDialog(bool saveDialog);
  // Presses OK on a message box; the texts it showed.
  static std::string AnswerMessageBox(HWND box);
  // A control of the main window by its class and caption (any caption
  // when null).
  HWND Control(const wchar_t* cls, const wchar_t* caption) const;
  // Clicks a button of the main window, as the button tells its window.
  void Click(HWND button) const;
  // The text of a control of another process (WM_GETTEXT, which the system
  // carries across).
  static std::string Text(HWND control);
  // Types `path` into the save dialog's name box and presses Save.
  static void AnswerSaveDialog(HWND dialog, const std::string& path);
  // Asks the window to close and waits for the program's end: its exit
  // status, or -1 when it did not end.
  int Close();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
  HWND window_ = nullptr;
};

}  // namespace quillon::win32::testing
