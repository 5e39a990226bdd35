/*
 * Shows the help text in a dialog whose place and layout live in a record measured in twips. The
 * constructor runs Form_Load before the window exists, since Build reads the caption, text and
 * place from the record. Later size changes go to Resized, which writes the real measures into the
 * record, lets Form_resize lay out the text box and moves the control to match. Closing sets a
 * flag, which ends the loop in RunModal.
 */
#include "win32/help_window.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "shell/form_resize.h"
#include "win32/secondary_windows.h"
#include "win32/wide_text.h"
#include "win32/window_place.h"

namespace quillon::win32 {
namespace {

constexpr DWORD kResizableDialog =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;

// The RichEdit control of Msftedit.dll, loaded once for the program.
const wchar_t* RichEditClass() {
  // Where the library can't be loaded its window class doesn't exist, so the plain edit control
  // takes its place.
  static const bool loaded = LoadLibraryW(L"Msftedit.dll") != nullptr;
  return loaded ? MSFTEDIT_CLASS : L"EDIT";
}

// The reading position between calls of ReadRtf. It points at the string without owning it, so the
// string must outlive the streaming.
struct RtfSource {
  const std::string* text;
  size_t offset = 0;
};

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<RtfSource*>(cookie);
  const size_t left = source->text->size() - source->offset;
  // With 10000 bytes of text and 4096 wanted each time, the calls give 4096, 4096, 1808 and then
  // 0, which ends the stream.
  const size_t count = std::min(left, static_cast<size_t>(wanted));
  std::memcpy(buffer, source->text->data() + source->offset, count);
  source->offset += count;
  *given = static_cast<LONG>(count);
  // Zero means success; another value would stop the stream.
  return 0;
}

// Loads the help file's RTF as the control shows it.
void LoadRtf(HWND text, const std::string& rtf) {
  RtfSource source{&rtf};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = ReadRtf;
  // SendMessageW returns only when the streaming is over, so the local source and stream live long
  // enough.
  SendMessageW(text, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

// The RichEdit control wants every key, Esc too; Esc closes the window as
// on Linux, so it is left to the dialog.
LRESULT CALLBACK LeaveEscapeToTheDialog(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR) {
  LRESULT code = DefSubclassProc(control, message, wParam, lParam);
  // The dialog manager passes the key message in lParam when it asks about one key; a general
  // question has none and keeps the control's answer.
  if (message == WM_GETDLGCODE && lParam) {
    const auto* key = reinterpret_cast<const MSG*>(lParam);
    if (key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE) {
      code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    }
  }
  return code;
}

}  // namespace

HelpWindow::HelpWindow(Form1& form, HWND owner)
    : form_(form), owner_(owner), scale_(ScaleOf(owner)) {
  font_ = std::make_unique<ControlFont>(scale_);
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  window_ = CreateEmptyDialog(owner_, kResizableDialog, Procedure, reinterpret_cast<LPARAM>(this));
  if (window_) Build();
}

HelpWindow::~HelpWindow() {
  // Close may have destroyed a modeless window already, leaving a handle that is no longer valid.
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void HelpWindow::Build() {
  SetWindowTextW(window_, Widen(record_.Caption).c_str());
  const HelpTextBox& box = record_.HelpRichTextBox;
  text_ = AddControl(window_, RichEditClass(), "",
                     ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                     kHelpTextBox, {box.Left, box.Top, box.Width, box.Height}, scale_,
                     font_->Handle(), WS_EX_CLIENTEDGE);
  SetWindowSubclass(text_, LeaveEscapeToTheDialog, 1, 0);
  if (!record_.HelpRichTextBox.RtfText.empty()) LoadRtf(text_, record_.HelpRichTextBox.RtfText);
  PlaceOuter(window_, record_.Place, scale_);
  // Until here Resized returned at once, as the control and the record's place weren't ready. The
  // sizes missed meanwhile are made up for by one direct call.
  placing_ = false;
  Resized();
  SetFocus(text_);
}

void HelpWindow::Resized() {
  if (placing_) return;
  RECT outer{}, inner{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &inner);
  record_.Place = OuterPlace(window_, scale_, record_.Place);
  // The chrome is the outer size less the client area, whose left and top are 0. An outer width of
  // 616 pixels around a client width of 600 leaves 16 pixels, or 240 twips at 96 DPI.
  record_.ChromeWidth = scale_.ToTwips((outer.right - outer.left) - inner.right);
  record_.ChromeHeight = scale_.ToTwips((outer.bottom - outer.top) - inner.bottom);
  record_.Minimised = IsIconic(window_) != FALSE;
  RunHandler(form_, [this] { Form_resize(record_, form_); });
  // The handler has still run and seen the minimised state, but the control keeps its place.
  if (record_.Minimised) return;
  const HelpTextBox& box = record_.HelpRichTextBox;
  MoveWindow(text_, scale_.ToPixels(box.Left), scale_.ToPixels(box.Top), scale_.ToPixels(box.Width),
             scale_.ToPixels(box.Height), TRUE);
}

INT_PTR CALLBACK HelpWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // FALSE keeps the dialog manager from setting the focus; Build gives it to the text.
    return FALSE;
  }
  auto* self = reinterpret_cast<HelpWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  // Some messages arrive before WM_INITDIALOG has stored the pointer.
  if (!self) return FALSE;
  switch (message) {
    case WM_GETMINMAXINFO: {
      // The main window's minimum outer size.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize.x = self->scale_.ToPixels(kMinimumWindowWidth);
      limits->ptMinTrackSize.y = self->scale_.ToPixels(kMinimumWindowHeight);
      return TRUE;
    }
    case WM_SIZE: self->Resized(); return TRUE;
    case WM_COMMAND:
      // Esc and the close box close it; Enter, with no button, does nothing.
      if (LOWORD(wParam) == IDCANCEL) self->Close();
      return TRUE;
    case WM_CLOSE: self->Close(); return TRUE;
    default: return FALSE;
  }
}

void HelpWindow::Close() {
  closing_ = true;
  // A modal window is left to the loop that watches the flag; a modeless one has no such loop and
  // is destroyed here.
  if (!modal_ && IsWindow(window_)) DestroyWindow(window_);
}

void HelpWindow::RunModal() {
  if (!window_) return;
  modal_ = true;
  // The namespace is spelled out because the member of the same name hides the function.
  win32::RunModal(window_, owner_, [this] { return closing_; });
  window_ = nullptr;
}

void RunHelpWindow(Form1& form, HWND owner) {
  HelpWindow window(form, owner);
  window.RunModal();
}

}  // namespace quillon::win32
