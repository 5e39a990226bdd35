// Twips (1/1440 inch), the unit the window's logic keeps every place and size
// in, against the screen's pixels at its logical resolution.
#pragma once

#include <QRect>

class QScreen;

namespace quillon::gui {

inline constexpr double kTwipsPerInch = 1440.0;

class TwipsScale {
 public:
  // Dots per inch across and down; 96 when the screen tells nothing useful.
  explicit TwipsScale(double dpiX = 96, double dpiY = 96);

  int ToPixelsX(int twips) const;
  int ToPixelsY(int twips) const;
  int ToTwipsX(int pixels) const;
  int ToTwipsY(int pixels) const;
  QRect ToPixels(int left, int top, int width, int height) const;

 private:
  double dpiX_, dpiY_;
};

// The scale of a screen (the primary one when null) at its logical DPI.
TwipsScale ScaleOf(const QScreen* screen = nullptr);

}  // namespace quillon::gui
