// The Options dialog as a native window over its record (frmOptions): the
// five settings' labels and boxes and OK and Cancel at their twips places.
// RunOptionsDialog (secondary_windows.h) shows it modally; a test opens it
// modeless.
#pragma once

#include <windows.h>

#include <memory>

#include "shell/options_dialog.h"
#include "win32/modal_window.h"

namespace quillon::win32 {

// The boxes' control ids; the buttons are IDOK and IDCANCEL, so that Enter
// and Esc reach them.
enum OptionsControl : int {
  kCalculatorPathBox = 101,
  kTextEditorPathBox,
  kAuthorBox,
  kRenderPathBox,
  kDecimalSymbolBox,
  kOptionsFirstLabel = 111,
};

class OptionsWindow {
 public:
  // Loads the record from `form` and makes the window, not shown yet.
  OptionsWindow(Form1& form, HWND owner);
  ~OptionsWindow();
  OptionsWindow(const OptionsWindow&) = delete;
  OptionsWindow& operator=(const OptionsWindow&) = delete;

  HWND Handle() const { return window_; }
  const frmOptions& Record() const { return record_; }
  // Until OK or Cancel closes it; after that the window is gone.
  void RunModal();

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Build();
  void Command(int id, int code);
  void Finish();

  Form1& form_;
  HWND owner_;
  HWND window_ = nullptr;
  TwipsScale scale_;
  std::unique_ptr<ControlFont> font_;
  HWND tips_ = nullptr;
  frmOptions record_;
  bool modal_ = false;
};

}  // namespace quillon::win32
