// Twips (1/1440 inch), the unit the window's logic keeps every place and size
// in, against a monitor's pixels at its DPI (per-monitor aware: each window
// takes the DPI of the monitor it is on).
#pragma once

#include <windows.h>

#include <cmath>

#include "window/main_layout.h"

namespace quillon::win32 {

inline constexpr int kTwipsPerInch = 1440;

class TwipsScale {
 public:
  // Dots per inch; 96 when the system tells nothing useful.
  explicit TwipsScale(int dpi = 96) : dpi_(dpi >= 1 ? dpi : 96) {}

  int Dpi() const { return dpi_; }
  int ToPixels(int twips) const { return Convert(twips, kTwipsPerInch, dpi_); }
  int ToTwips(int pixels) const { return Convert(pixels, dpi_, kTwipsPerInch); }
  RECT ToPixels(const Place& place) const {
    const int left = ToPixels(place.Left), top = ToPixels(place.Top);
    return {left, top, left + ToPixels(place.Width), top + ToPixels(place.Height)};
  }

 private:
  static int Convert(int value, int from, int to) {
    return static_cast<int>(std::lround(static_cast<double>(value) * to / from));
  }
  int dpi_;
};

// The DPI of the monitor `window` is on (the system's when it has none yet).
inline TwipsScale ScaleOf(HWND window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  // Windows 10 1607 and later; older systems scale the whole desktop alike.
  static const auto forWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (window && forWindow) return TwipsScale(static_cast<int>(forWindow(window)));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return TwipsScale(dpi);
}

}  // namespace quillon::win32
