// The about box as a native window over its record (frmAbout): the icon,
// the title in 12-point bold, the version, the description, a line, the
// disclaimer, System Info... and OK at their twips places. RunAboutBox
// (secondary_windows.h) shows it modally; a test opens it modeless.
#pragma once

#include <windows.h>

#include <memory>

#include "shell/about_box.h"
#include "win32/modal_window.h"

namespace quillon::win32 {

// OK is IDOK, and Esc (IDCANCEL) closes as it does.
enum AboutControl : int {
  kAboutIcon = 201,
  kAboutTitle,
  kAboutVersion,
  kAboutDescription,
  kAboutDisclaimer,
  kAboutLine,
  kAboutSysInfo,
};

class AboutWindow {
 public:
  AboutWindow(Form1& form, HWND owner);
  ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  HWND Handle() const { return window_; }
  const frmAbout& Record() const { return record_; }
  HFONT TitleFont() const { return title_->Handle(); }
  void RunModal();

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Build();
  void Command(int id, int code);

  Form1& form_;
  HWND owner_;
  HWND window_ = nullptr;
  TwipsScale scale_;
  std::unique_ptr<ControlFont> font_, title_;
  frmAbout record_;
  bool modal_ = false;
  bool closing_ = false;  // it closes even when its handler fails
};

}  // namespace quillon::win32
