#include "gui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace quillon::gui {
namespace {

constexpr double kControlPoints = 8;

QPixmap RingPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double unit = size / 64.0;
  // The same drawing as data/quillon.svg: a ring with a dot on its top.
  painter.setPen(QPen(QColor(0x1f, 0x4e, 0x9a), 12 * unit));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(32 * unit, 32 * unit), 22 * unit, 22 * unit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe0, 0x3c, 0x31));
  painter.drawEllipse(QPointF(32 * unit, 10 * unit), 5 * unit, 5 * unit);
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(RingPixmap(size));
  return icon;
}

QFont ControlFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(kControlPoints);
  return font;
}

QFont OutputFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(kControlPoints);
  return font;
}

QFont TitleFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(12);
  font.setBold(true);
  return font;
}

}  // namespace quillon::gui
