#include "gui/edit_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillon::gui {

bool IsEditMenuKey(const QKeyEvent* event) {
  return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
         event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll);
}

EditFocus::EditFocus(Form1& form, QWidget* window) : form_(form), window_(window) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

EditFocus::~EditFocus() {
  for (const auto& entry : targets_)
    if (form_.Focused == entry.second.get()) form_.Focused = nullptr;
}

void EditFocus::Add(QWidget* widget, std::unique_ptr<EditTarget> target, bool readOnly) {
  if (readOnly) target = std::make_unique<ReadOnlyTarget>(std::move(target));
  targets_[widget] = std::move(target);
  widget->installEventFilter(this);
}

void EditFocus::OnFocusChanged(QWidget* now) {
  // Menus and boxes take the focus for a while; the control keeps its role.
  if (!now || !window_ || now->window() != window_) return;
  const auto found = targets_.find(now);
  form_.Focused = found != targets_.end() ? found->second.get() : nullptr;
}

bool EditFocus::eventFilter(QObject* watched, QEvent* event) {
  if (!targets_.count(watched)) return false;
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  // Not taking the override lets the menu's shortcut run; a key that reaches
  // the control all the same (its menu item is disabled) is dropped.
  return IsEditMenuKey(static_cast<QKeyEvent*>(event));
}

}  // namespace quillon::gui
