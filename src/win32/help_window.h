// The help window as a native window over its record (frmHelp): the help
// file in a read-only RichEdit control that fills it, in the main window's
// place, resizable down to the main window's minimum size. RunHelpWindow
// (secondary_windows.h) shows it modally; a test opens it modeless.
#pragma once

#include <windows.h>

#include <memory>

#include "shell/help_window.h"
#include "win32/modal_window.h"

namespace quillon::win32 {

inline constexpr int kHelpTextBox = 301;

class HelpWindow {
 public:
  HelpWindow(Form1& form, HWND owner);
  ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  HWND Handle() const { return window_; }
  const frmHelp& Record() const { return record_; }
  const TwipsScale& Scale() const { return scale_; }
  void RunModal();

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Build();
  void Resized();
  void Close();

  Form1& form_;
  HWND owner_;
  HWND window_ = nullptr;
  HWND text_ = nullptr;
  TwipsScale scale_;
  std::unique_ptr<ControlFont> font_;
  frmHelp record_;
  bool placing_ = true;  // until built: no resize handler
  bool modal_ = false;
  bool closing_ = false;
};

}  // namespace quillon::win32
