// Creating the child controls of a window: a class, a caption, a style and
// a place in twips, in the window's font, with an id for its notifications.
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/twips.h"

namespace quillon::win32 {

// What a new control is: its class, caption, style, place and id.
struct NewControl {
  const wchar_t* ClassName;  // WC_BUTTONW, WC_COMBOBOXW, MSFTEDIT_CLASS, ...
  std::string_view Text;     // UTF-8
  DWORD Style = 0;           // besides WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS
  Place At{};
  int Id = 0;
  DWORD ExStyle = 0;
};

// Creates the control on `parent` at its place scaled by `scale`, in `font`.
// Throws RunTimeError when the system refuses.
HWND CreateControl(HWND parent, const NewControl& made, const TwipsScale& scale, HFONT font);

// Moves a control to a place in twips.
void PlaceControl(HWND control, const Place& at, const TwipsScale& scale);

// The dialog font (Segoe UI 8 points where it exists) at `scale`; the caller
// deletes it with DeleteObject.
HFONT CreateWindowFont(const TwipsScale& scale);

// Sets `font` on `window` and every child of it.
void SetFontOnChildren(HWND window, HFONT font);

}  // namespace quillon::win32
