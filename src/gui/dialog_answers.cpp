#include "gui/dialog_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

namespace quillon::gui {

void AnswerCancel(QDialog* dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    for (QMessageBox::StandardButton which : {QMessageBox::Cancel, QMessageBox::No}) {
      if (QAbstractButton* button = box->button(which)) {
        button->click();
        return;
      }
    }
    if (box->buttons().size() == 1) {
      box->buttons().front()->click();
      return;
    }
  }
  dialog->reject();
}

DialogCanceller::DialogCanceller() {
  qApp->installEventFilter(this);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) Queue(dialog);
  }
}

bool DialogCanceller::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) Queue(dialog);
  }
  return false;
}

void DialogCanceller::Queue(QDialog* dialog) {
  // Answered from the dialog's own event loop: exec() has not started it yet
  // when the dialog is shown.
  QMetaObject::invokeMethod(
      this,
      [target = QPointer<QDialog>(dialog)] {
        if (target && target->isVisible()) AnswerCancel(target);
      },
      Qt::QueuedConnection);
}

}  // namespace quillon::gui
