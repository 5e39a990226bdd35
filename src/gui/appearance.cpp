#include "gui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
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

QFont MonospaceFont(QFont offered) {
  // Kerning would draw a pair closer than its characters measure alone.
  auto sized = [](QFont font) {
    font.setPointSizeF(kControlPoints);
    font.setKerning(false);
    return font;
  };
  offered = sized(offered);
  if (QFontInfo(offered).fixedPitch()) return offered;
  // A theme (a dark one among them) may offer a proportional "fixed" font.
  static const char* const kFamilies[] = {
      "DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Ubuntu Mono",
      "Cascadia Mono",    "Consolas",       "Menlo",           "Courier New",
      "Nimbus Mono PS",   "FreeMono",       "Monospace"};
  for (const char* name : kFamilies) {
    const QString family = QString::fromLatin1(name);
    if (!QFontDatabase::hasFamily(family) || !QFontDatabase::isFixedPitch(family)) continue;
    QFont font = sized(QFont(family));
    if (QFontInfo(font).fixedPitch()) return font;
  }
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isFixedPitch(family) || QFontDatabase::isPrivateFamily(family)) continue;
    QFont font = sized(QFont(family));
    if (QFontInfo(font).fixedPitch()) return font;
  }
  QFont any = sized(QFont(QStringLiteral("monospace")));
  any.setStyleHint(QFont::Monospace);
  any.setFixedPitch(true);
  return any;
}

QFont OutputFont() { return MonospaceFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); }

QFont TitleFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(12);
  font.setBold(true);
  return font;
}

}  // namespace quillon::gui
