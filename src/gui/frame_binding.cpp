#include "gui/frame_binding.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "gui/qt_text.h"
#include "gui/surface_widgets.h"

namespace quillon::gui {

FrameBinding::FrameBinding(Dispatcher& dispatcher, FrameWidget* widget, Frame& model,
                           const TwipsScale& scale)
    : Binding(dispatcher), widget_(widget), model_(model), scale_(scale) {
  widget->onClick = [this] {
    if (model_.Click) Dispatch([this] { Raise(model_.Click); });
  };
  widget->onDoubleClick = [this] {
    if (model_.DblClick) Dispatch([this] { Raise(model_.DblClick); });
  };
}

void FrameBinding::Refresh() {
  if (!widget_) return;
  const QString caption = ToQt(model_.Caption);
  if (widget_->title() != caption) widget_->setTitle(caption);
  const QString tip = ToQt(model_.ToolTipText);
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
  const QPoint place(scale_.ToPixelsX(model_.Left), scale_.ToPixelsY(model_.Top));
  if (widget_->pos() != place) widget_->move(place);
  widget_->setVisible(model_.Visible);
}

ShownTextBinding::ShownTextBinding(Dispatcher& dispatcher, QPlainTextEdit* widget, TextBox& model)
    : Binding(dispatcher), widget_(widget), model_(model) {
  widget->viewport()->installEventFilter(this);
}

bool ShownTextBinding::eventFilter(QObject* watched, QEvent* event) {
  if (widget_ && watched == widget_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && model_.Click)
    Dispatch([this] { Raise(model_.Click); });
  return false;
}

void ShownTextBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  const QString text = ToQtLines(model_.Text());
  if (widget_->toPlainText() != text) widget_->setPlainText(text);
  const QString tip = ToQt(model_.ToolTipText);
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
}

ShownBoxBinding::ShownBoxBinding(Dispatcher& dispatcher, QLineEdit* widget, const TextBox& model)
    : Binding(dispatcher), widget_(widget), model_(model) {}

void ShownBoxBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  const QString text = ToQt(model_.Text());
  if (widget_->text() != text) {
    widget_->setText(text);
    widget_->setCursorPosition(0);  // a long path shows its beginning
  }
  const QString tip = ToQt(model_.ToolTipText);
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
}

}  // namespace quillon::gui
