#include "gui/surface_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillon::gui {
namespace {

// Whether the press hit `widget` itself or a disabled control on it, which
// takes no clicks of its own.
bool OnItself(QWidget* widget, const QMouseEvent* event) {
  const QWidget* child = widget->childAt(event->position().toPoint());
  return !child || !child->isEnabled();
}

}  // namespace

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnItself(this, event) && onDoubleClick) onDoubleClick();
  QWidget::mouseDoubleClickEvent(event);
}

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }

void FrameWidget::paintEvent(QPaintEvent*) {
  // Opaque, as a frame hides what lies under it, with its caption on the
  // border line: the frame's whole designed area is left to its controls.
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QFontMetrics metrics(font());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
  if (title().isEmpty()) return;
  const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
  painter.fillRect(caption, palette().window());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

// The frame takes its clicks itself: passed on, the surface would take them
// as its own.
void FrameWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FrameWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
    onClick();
}

void FrameWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}

void ArrowBar::StopRepeat() {
  setRepeatAction(SliderNoAction);
  setSliderDown(false);
}

}  // namespace quillon::gui
