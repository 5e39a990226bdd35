// A top-level window's outer place (its frame included) in twips, as the
// logic keeps window places, against the window's rectangle in pixels.
#pragma once

#include <windows.h>

#include "win32/twips.h"
#include "window/form1.h"

namespace quillon::win32 {

// The outer place of `window`. Each value that still stands, to the pixel,
// where `known` puts it is kept as `known` has it: twips are finer than
// pixels, and a window that was not moved or resized gives back the place it
// was given.
WindowPlace OuterPlace(HWND window, const TwipsScale& scale, const WindowPlace& known);

// Whether the window stands at `place` already, to the pixel.
bool StandsAt(HWND window, const WindowPlace& place, const TwipsScale& scale);

// `place` moved and shrunk as little as may be to lie within the work area
// of the monitor nearest to it; unchanged, to the twip, when it lies within
// it already.
WindowPlace WithinScreen(const WindowPlace& place, const TwipsScale& scale);

// Keeps the window's outer frame (in pixels) in the environment of the
// programs it starts, for the viewer to open beside.
void PublishFrame(HWND window);

inline bool SamePlace(const WindowPlace& a, const WindowPlace& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace quillon::win32
