// What the modal windows of the Windows window share: twips against the
// pixels of the owner's monitor, controls placed in twips, the fonts, a
// dialog made without a resource, the modal loop with the dialog keys, and
// a handler run with its failure reported.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "window/form1.h"

namespace quillon::win32 {

inline constexpr int kTwipsPerInch = 1440;

// Twips (1/1440 inch) against pixels at a monitor's DPI.
class PixelScale {
 public:
  explicit PixelScale(UINT dpi = 96) : dpi_(dpi ? dpi : 96) {}
  int ToPixels(int twips) const;
  int ToTwips(int pixels) const;
  UINT Dpi() const { return dpi_; }

 private:
  UINT dpi_;
};

// The DPI of the monitor `window` is on (the system's when null).
UINT DpiOf(HWND window);

// A font of the window's controls at `points`, owned by the holder.
class ControlFont {
 public:
  ControlFont(const PixelScale& scale, int points = 8, bool bold = false);
  ~ControlFont();
  ControlFont(const ControlFont&) = delete;
  ControlFont& operator=(const ControlFont&) = delete;
  HFONT Handle() const { return font_; }

 private:
  HFONT font_;
};

// A child control at a twips place of the parent's inner area, with the
// font given.
HWND AddControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style,
                int id, RECT twips, const PixelScale& scale, HFONT font, DWORD extendedStyle = 0);

// A dialog window of `style` without controls and without a resource, its
// procedure given `param` in WM_INITDIALOG; not shown yet.
HWND CreateEmptyDialog(HWND owner, DWORD style, DLGPROC procedure, LPARAM param);

// The window's outer place in twips, and moving it there. Each value that
// still stands, to the pixel, where `known` puts it is kept as `known` has
// it: twips are finer than pixels.
WindowPlace OuterPlace(HWND window, const PixelScale& scale, const WindowPlace& known);
void PlaceOuter(HWND window, const WindowPlace& place, const PixelScale& scale);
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
