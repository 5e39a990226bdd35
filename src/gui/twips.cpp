#include "gui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quillon::gui {
namespace {

double UsableDpi(double dpi) { return std::isfinite(dpi) && dpi >= 1 ? dpi : 96.0; }

int Convert(int value, double from, double to) {
  return static_cast<int>(std::lround(static_cast<double>(value) * to / from));
}

}  // namespace

TwipsScale::TwipsScale(double dpiX, double dpiY) : dpiX_(UsableDpi(dpiX)), dpiY_(UsableDpi(dpiY)) {}

int TwipsScale::ToPixelsX(int twips) const { return Convert(twips, kTwipsPerInch, dpiX_); }
int TwipsScale::ToPixelsY(int twips) const { return Convert(twips, kTwipsPerInch, dpiY_); }
int TwipsScale::ToTwipsX(int pixels) const { return Convert(pixels, dpiX_, kTwipsPerInch); }
int TwipsScale::ToTwipsY(int pixels) const { return Convert(pixels, dpiY_, kTwipsPerInch); }

QRect TwipsScale::ToPixels(int left, int top, int width, int height) const {
  return {ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height)};
}

TwipsScale ScaleOf(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return TwipsScale();
  return TwipsScale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

}  // namespace quillon::gui
