/*
 * Converts between Qt's rectangles and Area, leaves the placing to FitWithin and PlaceBeside, and
 * finds the room a screen offers.
 */
#include "viewer/window_place.h"

#include <QGuiApplication>
#include <QScreen>

namespace quillon::viewer {

Area AreaOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

QRect RectOf(const Area& a) { return {a.left, a.top, a.width, a.height}; }

QRect WithinArea(QRect inner, const QRect& available) {
  return RectOf(FitWithin(AreaOf(inner), AreaOf(available)));
}

QRect BesideFrame(const QRect& frame, QSize size, const QRect& available) {
  return RectOf(PlaceBeside(AreaOf(frame), size.width(), size.height(), AreaOf(available)));
}

QRect AvailableAreaAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  // A point between or beyond the screens belongs to none; with no screen at all a fixed area
  // stands in.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

}  // namespace quillon::viewer
