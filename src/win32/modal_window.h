// What the modal windows of the Windows window share besides twips.h:
// controls placed in twips, the fonts, a dialog made without a resource,
// the modal loop with the dialog keys, and a handler run with its failure
// reported.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "win32/twips.h"
#include "window/form1.h"
#include "window/main_layout.h"

namespace quillon::win32 {

// A font of the window's controls (the main window's face) at `points`,
// owned by the holder.
class ControlFont {
 public:
  ControlFont(const TwipsScale& scale, int points = 8, bool bold = false);
  ~ControlFont();
  ControlFont(const ControlFont&) = delete;
  ControlFont& operator=(const ControlFont&) = delete;
  HFONT Handle() const { return font_; }

 private:
  HFONT font_;
};

// A child control at a twips place of the parent's inner area, with the
// font given.
HWND AddControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style, int id,
                Place twips, const TwipsScale& scale, HFONT font, DWORD extendedStyle = 0);

// A dialog window of `style` without controls and without a resource, its
// procedure given `param` in WM_INITDIALOG; not shown yet.
HWND CreateEmptyDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM param);

// Moves the window so that its outer place is `place` (window_place.h
// reads it back).
void PlaceOuter(HWND window, const WindowPlace& place, const TwipsScale& scale);
// A child control's place in its parent's inner area, in pixels.
RECT PlaceInParent(HWND control);

std::string WindowText(HWND window);

// Shows `window` and handles its messages, with the dialog keys (Tab,
// Enter for the default button, Esc for IDCANCEL), the owner disabled,
// until `closed` says so; then enables the owner and destroys the window. A
// WM_QUIT on the way is passed on.
void RunModal(HWND window, HWND owner, const std::function<bool()>& closed);

// Runs a handler of a modal window; what escapes it is reported and the
// window goes on.
void RunHandler(Form1& form, const std::function<void()>& handler);

}  // namespace quillon::win32
