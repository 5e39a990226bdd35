/*
 * Creates, places and sets the font of a window's child controls, turning twips into pixels
 * through the given scale. A control uses its font without owning it, so the font must outlive the
 * control or be replaced on it first.
 */
#include "win32/control_factory.h"

#include "toolkit/run_time_error.h"
#include "win32/wide_text.h"

namespace quillon::win32 {

HWND CreateControl(HWND parent, const NewControl& made, const TwipsScale& scale, HFONT font) {
  const RECT r = scale.ToPixels(made.At);
  // For a child window the menu argument carries the control's id.
  HWND control = CreateWindowExW(made.ExStyle, made.ClassName, Widen(made.Text).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | made.Style, r.left,
                                 r.top, r.right - r.left, r.bottom - r.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(made.Id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) throw RunTimeError("Can't create the window's controls");
  if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void PlaceControl(HWND control, const Place& at, const TwipsScale& scale) {
  const RECT r = scale.ToPixels(at);
  SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT CreateWindowFont(const TwipsScale& scale) {
  // 8 points: the height in pixels is 8/72 of an inch.
  const int height = -MulDiv(8, scale.Dpi(), 72);
  // At 96 dots per inch the height is 8 * 96 / 72, rounded to 11; the minus sign makes it the
  // characters' height, not the cell's.
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

namespace {

BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

}  // namespace

// EnumChildWindows also reaches children of children, so the controls inside a panel get the font
// too.
void SetFontOnChildren(HWND window, HFONT font) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EnumChildWindows(window, SetFontOnChild, reinterpret_cast<LPARAM>(font));
}

}  // namespace quillon::win32
