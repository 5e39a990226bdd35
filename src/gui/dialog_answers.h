// Answering dialogs as their Cancel (or No) button would: when the window
// must close while a handler waits in a modal dialog, the handler is let to
// finish as after a cancel, and the window closes once it has returned.
#pragma once

#include <QObject>

class QDialog;

namespace quillon::gui {

// A message box is answered by its Cancel or No button, or by its only
// button; any other dialog is rejected.
void AnswerCancel(QDialog* dialog);

// While it lives, the dialogs open when it was made and every dialog that
// opens later are answered with AnswerCancel as soon as their event loop runs.
class DialogCanceller : public QObject {
 public:
  DialogCanceller();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Queue(QDialog* dialog);
};

}  // namespace quillon::gui
