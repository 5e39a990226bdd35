/*
 * Compares and limits window places in whole pixels, where the system keeps them, and turns back
 * into twips only the values that differ. A round trip through pixels would lose the finer twips,
 * and a window nobody touched would drift. OuterPlace, StandsAt and WithinScreen all rest on the
 * same rounding in TwipsScale, so they agree on what counts as unmoved.
 */
#include "win32/window_place.h"

#include <algorithm>
#include <cstdlib>

#include "settings/viewer_place.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

RECT PixelsOf(const WindowPlace& place, const TwipsScale& s) {
  return s.ToPixels(Place{place.Left, place.Top, place.Width, place.Height});
}

}  // namespace

WindowPlace OuterPlace(HWND window, const TwipsScale& s, const WindowPlace& known) {
  RECT r{};
  GetWindowRect(window, &r);
  // At 96 DPI a known 1000 twips is pixel 67, which alone would give back 1005; a window still at
  // 67 keeps 1000, one at 68 gets 1020.
  auto kept = [&s](int pixels, int knownTwips) {
    return s.ToPixels(knownTwips) == pixels ? knownTwips : s.ToTwips(pixels);
  };
  return {kept(r.left, known.Left), kept(r.top, known.Top), kept(r.right - r.left, known.Width),
          kept(r.bottom - r.top, known.Height)};
}

bool StandsAt(HWND window, const WindowPlace& place, const TwipsScale& scale) {
  RECT r{};
  GetWindowRect(window, &r);
  const RECT wanted = PixelsOf(place, scale);
  return EqualRect(&r, &wanted) != FALSE;
}

WindowPlace WithinScreen(const WindowPlace& place, const TwipsScale& scale) {
  const RECT outer = PixelsOf(place, scale);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor)) return place;
  const RECT& work = monitor.rcWork;
  // The size is cut before the position is clamped: std::clamp needs a lower bound no greater than
  // the upper, and a width beyond the work area would put right minus width below left.
  const int width = std::min(outer.right - outer.left, work.right - work.left);
  const int height = std::min(outer.bottom - outer.top, work.bottom - work.top);
  WindowPlace within = place;
  if (width != outer.right - outer.left) within.Width = scale.ToTwips(width);
  if (height != outer.bottom - outer.top) within.Height = scale.ToTwips(height);
  const int left = std::clamp(static_cast<int>(outer.left), static_cast<int>(work.left),
                              static_cast<int>(work.right) - width);
  const int top = std::clamp(static_cast<int>(outer.top), static_cast<int>(work.top),
                             static_cast<int>(work.bottom) - height);
  if (left != outer.left) within.Left = scale.ToTwips(left);
  if (top != outer.top) within.Top = scale.ToTwips(top);
  return within;
}

void PublishFrame(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const std::string text = WindowFrameText({r.left, r.top, r.right - r.left, r.bottom - r.top});
  // The C runtime's copy, which this program reads, and the process's own,
  // which the programs it starts inherit.
  _wputenv_s(Widen(kWindowFrameVariable).c_str(), Widen(text).c_str());
  SetEnvironmentVariableW(Widen(kWindowFrameVariable).c_str(), Widen(text).c_str());
}

}  // namespace quillon::win32
