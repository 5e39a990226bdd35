#include "gui/control_binding.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "gui/qt_text.h"

namespace quillon::gui {
namespace {

void SetToolTip(QWidget* widget, const std::string& tip) {
  const QString text = ToQt(tip);
  if (widget->toolTip() != text) widget->setToolTip(text);
}

// The model's code of a mouse button; 0 for the others.
int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kMouseLeft;
    case Qt::RightButton: return kMouseRight;
    case Qt::MiddleButton: return kMouseMiddle;
    default: return 0;
  }
}

}  // namespace

bool MovesBetweenControls(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

LabelBinding::LabelBinding(Dispatcher& dispatcher, QLabel* widget, const Label& model)
    : Binding(dispatcher), widget_(widget), model_(model) {}

void LabelBinding::Refresh() {
  if (!widget_) return;
  const QString text = ToQt(model_.Caption);
  if (widget_->text() != text) widget_->setText(text);
  widget_->setEnabled(model_.Enabled);
  SetToolTip(widget_, model_.ToolTipText);
}

ButtonBinding::ButtonBinding(Dispatcher& dispatcher, QPushButton* widget, Button& model)
    : Binding(dispatcher), widget_(widget), model_(model) {
  connect(widget, &QPushButton::clicked, this, [this] { Dispatch([this] { model_.Press(); }); });
  widget->installEventFilter(this);
}

bool ButtonBinding::eventFilter(QObject* watched, QEvent* event) {
  // The release reaches the filter before the button makes its click of it.
  if (watched == widget_ && event->type() == QEvent::MouseButtonRelease && model_.MouseUp) {
    const int button = ButtonCode(static_cast<QMouseEvent*>(event)->button());
    Dispatch([this, button] { model_.ReleaseMouse(button); });
  }
  return false;
}

void ButtonBinding::Refresh() {
  if (!widget_) return;
  const QString text = ToQt(model_.Caption);
  if (widget_->text() != text) widget_->setText(text);
  widget_->setEnabled(model_.Enabled);
  SetToolTip(widget_, model_.ToolTipText);
}

void FitListToEntries(QComboBox* list) {
  QAbstractItemView* view = list->view();
  const QFontMetrics fm = view->fontMetrics();
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(list->itemText(i)));
  // Room for the item's own margins and the list's scroll bar and frame.
  const int margins = 4 * fm.horizontalAdvance(QLatin1Char(' ')) +
                      view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
  view->setMinimumWidth(widest + margins);
}

ListBinding::ListBinding(Dispatcher& dispatcher, QComboBox* widget, DropDownList& model)
    : Binding(dispatcher), widget_(widget), model_(model) {
  for (const std::string& entry : model.Entries()) widget->addItem(ToQt(entry));
  FitListToEntries(widget);
  // Activated comes from the user only, also for the entry already shown,
  // which the model's Select relies on.
  connect(widget, &QComboBox::activated, this,
          [this](int index) { Dispatch([this, index] { model_.Select(index); }); });
}

void ListBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  if (widget_->currentIndex() != model_.ListIndex()) widget_->setCurrentIndex(model_.ListIndex());
  widget_->setEnabled(model_.Enabled);
  SetToolTip(widget_, model_.ToolTipText);
}

EditableListBinding::EditableListBinding(Dispatcher& dispatcher, QComboBox* widget,
                                         EditableCombo& model)
    : Binding(dispatcher), widget_(widget), model_(model) {
  widget->setEditable(true);
  widget->setInsertPolicy(QComboBox::NoInsert);
  // Completing as one types would show a text the model was never given.
  widget->setCompleter(nullptr);
  for (const std::string& entry : model.Entries()) widget->addItem(ToQt(entry));
  connect(widget, &QComboBox::activated, this,
          [this](int index) { Dispatch([this, index] { model_.Select(index); }); });
  connect(widget->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Dispatch([this, text] { model_.TypeText(FromQt(text)); });
  });
}

void EditableListBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  const QSignalBlocker blockEdit(widget_->lineEdit());
  if (widget_->currentIndex() != model_.ListIndex()) widget_->setCurrentIndex(model_.ListIndex());
  const QString text = ToQt(model_.Text());
  if (widget_->currentText() != text) widget_->setEditText(text);
  widget_->setEnabled(model_.Enabled);
  SetToolTip(widget_, model_.ToolTipText);
}

ScrollBinding::ScrollBinding(Dispatcher& dispatcher, QScrollBar* widget, ScrollBar& model)
    : Binding(dispatcher), widget_(widget), model_(model) {
  widget->setRange(model.Min(), model.Max());
  widget->setSingleStep(1);
  widget->setPageStep(1);
  widget->setValue(model.Value());
  connect(widget, &QScrollBar::valueChanged, this,
          [this](int value) { Dispatch([this, value] { model_.SetValue(value); }); });
}

void ScrollBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  if (widget_->value() != model_.Value()) widget_->setValue(model_.Value());
  widget_->setEnabled(model_.Enabled);
}

TextBinding::TextBinding(Dispatcher& dispatcher, QLineEdit* widget, TextBox& model)
    : Binding(dispatcher), widget_(widget), model_(model), known_(ModelSelection()) {
  widget->setText(ToQt(model.Text()));
  widget->installEventFilter(this);
  connect(widget, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (dispatcher_.Refreshing()) return;
    Dispatch([this, text] {
      model_.SetText(FromQt(text));
      Pull();
    });
  });
}

void TextBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  const QString text = ToQt(model_.Text());
  if (widget_->text() != text) widget_->setText(text);
  if (ModelSelection() != known_) ShowSelection();
  widget_->setEnabled(model_.Enabled);
  SetToolTip(widget_, model_.ToolTipText);
}

void TextBinding::Pull() {
  // Only the focused box has a selection the user can see and act on.
  if (!widget_ || !widget_->hasFocus()) return;
  const std::string& text = model_.Text();
  const bool selected = widget_->hasSelectedText();
  const int start = selected ? widget_->selectionStart() : widget_->cursorPosition();
  const int end = selected ? widget_->selectionEnd() : start;
  const size_t from = Utf8Offset(text, start);
  model_.SelStart = static_cast<int>(from);
  model_.SelLength = static_cast<int>(Utf8Offset(text, end) - from);
  known_ = ModelSelection();
}

void TextBinding::ShowSelection() {
  if (!widget_) return;
  const std::string& text = model_.Text();
  const int start = Utf16Position(text, static_cast<size_t>(std::max(model_.SelStart, 0)));
  const int end = Utf16Position(text, static_cast<size_t>(std::max(model_.SelStart, 0)) +
                                          static_cast<size_t>(std::max(model_.SelLength, 0)));
  widget_->setSelection(start, end - start);
  known_ = ModelSelection();
}

bool TextBinding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    OnFocus(event->type() == QEvent::FocusIn, static_cast<QFocusEvent*>(event)->reason());
  return false;
}

void TextBinding::OnFocus(bool in, Qt::FocusReason reason) {
  if (!MovesBetweenControls(reason) || dispatcher_.Refreshing()) return;
  Dispatch([this, in] { in ? model_.GotFocus() : model_.LostFocus(); });
  // A click places the caret after the focus arrives; show the selection the
  // handler chose once the click is done.
  if (in && reason == Qt::MouseFocusReason)
    QTimer::singleShot(0, this, [this] { ShowSelection(); });
}

MenuBinding::MenuBinding(Dispatcher& dispatcher, QAction* action, MenuItem& model, bool checkable)
    : Binding(dispatcher), action_(action), model_(model) {
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this] { Dispatch([this] { model_.Press(); }); });
}

void MenuBinding::Refresh() {
  if (!action_) return;
  const QSignalBlocker block(action_);
  if (action_->isCheckable()) action_->setChecked(model_.Checked);
  action_->setEnabled(model_.Enabled);
}

}  // namespace quillon::gui
