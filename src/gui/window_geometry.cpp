#include "gui/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "settings/viewer_place.h"

namespace quillon::gui {

QMargins FrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

WindowPlace OuterPlace(const QWidget* window, const TwipsScale& scale, const WindowPlace& known) {
  const QRect frame = window->frameGeometry();
  auto kept = [](int pixels, int knownTwips, int knownPixels, int twips) {
    return knownPixels == pixels ? knownTwips : twips;
  };
  const TwipsScale& s = scale;
  return {kept(frame.x(), known.Left, s.ToPixelsX(known.Left), s.ToTwipsX(frame.x())),
          kept(frame.y(), known.Top, s.ToPixelsY(known.Top), s.ToTwipsY(frame.y())),
          kept(frame.width(), known.Width, s.ToPixelsX(known.Width), s.ToTwipsX(frame.width())),
          kept(frame.height(), known.Height, s.ToPixelsY(known.Height),
               s.ToTwipsY(frame.height()))};
}

void ApplyOuterPlace(QWidget* window, const WindowPlace& place, const QMargins& frame,
                     const TwipsScale& scale) {
  const int width = scale.ToPixelsX(place.Width) - frame.left() - frame.right();
  const int height = scale.ToPixelsY(place.Height) - frame.top() - frame.bottom();
  window->move(scale.ToPixelsX(place.Left), scale.ToPixelsY(place.Top));
  window->resize(std::max(width, 1), std::max(height, 1));
}

WindowPlace WithinScreen(const WindowPlace& place, const TwipsScale& scale) {
  const QRect outer = scale.ToPixels(place.Left, place.Top, place.Width, place.Height);
  const QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return place;
  const QRect available = screen->availableGeometry();
  if (available.contains(outer)) return place;
  WindowPlace within = place;
  const int width = std::min(outer.width(), available.width());
  const int height = std::min(outer.height(), available.height());
  if (width != outer.width()) within.Width = scale.ToTwipsX(width);
  if (height != outer.height()) within.Height = scale.ToTwipsY(height);
  const int left = std::clamp(outer.left(), available.left(), available.right() + 1 - width);
  const int top = std::clamp(outer.top(), available.top(), available.bottom() + 1 - height);
  if (left != outer.left()) within.Left = scale.ToTwipsX(left);
  if (top != outer.top()) within.Top = scale.ToTwipsY(top);
  return within;
}

void PublishFrame(const QRect& frame) {
  qputenv(kWindowFrameVariable, QByteArray::fromStdString(WindowFrameText(
                                    {frame.x(), frame.y(), frame.width(), frame.height()})));
}

bool StandsAt(const QWidget* window, const WindowPlace& place, const TwipsScale& scale) {
  const QRect frame = window->frameGeometry();
  return frame == QRect(scale.ToPixelsX(place.Left), scale.ToPixelsY(place.Top),
                        scale.ToPixelsX(place.Width), scale.ToPixelsY(place.Height));
}

}  // namespace quillon::gui
