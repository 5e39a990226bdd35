/*
 * Gives modal windows their common parts: a dialog is made empty and hidden, filled with controls
 * placed in twips, and then run in a nested message loop. The loop returns only when the caller's
 * condition holds, the window is gone or the message queue ends. Handlers run through a wrapper,
 * so that a standard exception becomes a message instead of unwinding through the window
 * procedure.
 */
#include "win32/modal_window.h"

#include <exception>

#include "win32/wide_text.h"

namespace quillon::win32 {

// The negative height asks for a character height rather than a cell height. 8 points at 96 DPI
// give 8 * 96 / 72, rounded to 11 pixels; at 144 DPI they give 16.
ControlFont::ControlFont(const TwipsScale& scale, int points, bool bold)
    : font_(CreateFontW(-MulDiv(points, scale.Dpi(), 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                        FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        L"Segoe UI")) {}

ControlFont::~ControlFont() {
  if (font_) DeleteObject(font_);
}

HWND AddControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style, int id,
                Place twips, const TwipsScale& scale, HFONT font, DWORD extendedStyle) {
  HWND control = CreateWindowExW(extendedStyle, windowClass, Widen(text).c_str(),
                                 WS_CHILD | WS_VISIBLE | style, scale.ToPixels(twips.Left),
                                 scale.ToPixels(twips.Top), scale.ToPixels(twips.Width),
                                 scale.ToPixels(twips.Height), parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  // WM_SETFONT does not hand over the font: the caller must keep it alive as long as the control
  // uses it.
  if (control && font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

namespace {

// An in-memory dialog template: no menu, the dialog class, no title, no items.
struct alignas(4) EmptyTemplate {
  // Windows reads the three words directly after the header, and needs the template aligned to
  // four bytes.
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD windowClass = 0;
  WORD title = 0;
};

}  // namespace

HWND CreateEmptyDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM param) {
  EmptyTemplate empty{};
  // WS_VISIBLE is removed because the dialog would otherwise appear before its controls are added.
  empty.header.style = style & ~WS_VISIBLE;
  return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &empty.header, owner, procedure,
                                    param);
}

void PlaceOuter(HWND window, const WindowPlace& place, const TwipsScale& scale) {
  SetWindowPos(window, nullptr, scale.ToPixels(place.Left), scale.ToPixels(place.Top),
               scale.ToPixels(place.Width), scale.ToPixels(place.Height),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT PlaceInParent(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  // The rectangle is passed as two points, its corners, and mapped from the screen to the parent's
  // client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

std::string WindowText(HWND window) {
  // One extra character leaves room for the terminator; the resize then cuts the text to the count
  // really copied, which is 0 for an empty window.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void RunModal(HWND window, HWND owner, const std::function<bool()>& closed) {
  // An owner that was already disabled, for example by an outer modal window, stays disabled
  // afterwards.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (IsWindow(window) && !closed()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT is posted again with its exit code, so that the enclosing loop ends too.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (got == -1) break;
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The owner is enabled before the window goes, so that it is activated.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
  if (owner) SetActiveWindow(owner);
}

void RunHandler(Form1& form, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    // A failure while showing the message is dropped, as there is nowhere left to report it.
    try {
      form.Services.ShowMessage(std::string("Run-time error: ") + e.what(), {},
                                MessageIcon::Exclamation);
    } catch (...) {
    }
  }
}

}  // namespace quillon::win32
