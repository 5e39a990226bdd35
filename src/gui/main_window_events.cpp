// The main window's own events: its place and size, closing, the Enter key,
// the clicks that only the logic knows, and the progress panel during a run.
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/dialog_answers.h"
#include "gui/main_window.h"
#include "gui/output_view.h"
#include "gui/progress_panel.h"
#include "gui/surface_widgets.h"
#include "gui/window_geometry.h"
#include "saving/save_flow.h"
#include "shell/form_resize.h"
#include "shell/startup.h"
#include "toolkit/termination.h"

namespace quillon::gui {

void MainWindow::ApplyPlace() {
  applyingPlace_ = true;
  const QSize smallest(scale_.ToPixelsX(kMinimumWindowWidth) - frame_.left() - frame_.right(),
                       scale_.ToPixelsY(kMinimumWindowHeight) - frame_.top() - frame_.bottom());
  setMinimumSize(smallest.expandedTo(QSize(1, 1)));
  form_.Window = WithinScreen(form_.Window, scale_);
  ApplyOuterPlace(this, form_.Window, frame_, scale_);
  applied_ = form_.Window;
  applyingPlace_ = false;
  TakePlace();
}

void MainWindow::TakePlace() {
  form_.Window = OuterPlace(this, scale_, form_.Window);
  const QRect frame = frameGeometry();
  const QWidget* inner = centralWidget();
  form_.ChromeWidth = scale_.ToTwipsX(frame.width() - inner->width());
  form_.ChromeHeight = scale_.ToTwipsY(frame.height() - inner->height());
  PublishFrame(frame);
}

void MainWindow::OnGeometryChanged(bool resized) {
  if (applyingPlace_) return;
  const QMargins frame = FrameMargins(this);
  if (frame != frame_) {
    // The window system framed the window: keep the outer place it was given.
    frame_ = frame;
    ApplyPlace();
    RunLayoutRule();
    return;
  }
  TakePlace();
  if (resized) RunLayoutRule();
}

void MainWindow::RunLayoutRule() {
  layoutPending_ = false;
  if (!Dispatch([this] { Form_resize(form_); })) layoutPending_ = true;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  OnGeometryChanged(true);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  OnGeometryChanged(false);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  form_.Minimised = isMinimized();
  if (!form_.Minimised) RunLayoutRule();
}

bool MainWindow::event(QEvent* event) {
  // A modal box opened by a handler takes the mouse release an arrow waits for.
  if (event->type() == QEvent::WindowBlocked)
    for (ArrowBar* bar : findChildren<ArrowBar*>()) bar->StopRepeat();
  return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took is the default button's, as on a dialog.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && controls_.OkButton->isEnabled()) {
    controls_.OkButton->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The winding box takes Enter for itself; on a dialog it would be the
  // default button's.
  if (watched == controls_.ComboWinding->lineEdit() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || key->modifiers() != Qt::NoModifier) return false;
    if (controls_.OkButton->isEnabled()) controls_.OkButton->click();
    return true;
  }
  return false;
}

void MainWindow::ShowProgress(const ProgressPanel& panel) {
  // A run does not return to the event loop: show its state here at once.
  ProgressPanelWidget* widget = controls_.Picture1;
  if (!form_.RichTextBox.Visible && controls_.RichTextBox->isVisible())
    controls_.RichTextBox->hide();
  if (panel.Visible && !widget->isVisible()) {
    widget->show();
    widget->raise();
  }
  widget->Redraw(panel);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (running_ > 0) {
    // A handler waits in a modal dialog: the dialogs are answered Cancel or
    // No, and the window closes once the handler has returned.
    event->ignore();
    closePending_ = true;
    if (!canceller_) canceller_ = std::make_unique<DialogCanceller>();
    return;
  }
  // Closed by its frame: unsaved hand edits are asked about, as Exit asks
  // (not when the session ends the program: no one may be there to answer).
  if (!unloaded_ && !form_.UnloadRequested && !TerminationNoted()) {
    // A close that came while a dialog was open cancelled it; this question
    // is answered by the user again.
    canceller_.reset();
    closePending_ = false;
    bool closes = true;
    Dispatch([this, &closes] { closes = Form_QueryUnload(form_); });
    if (!closes) {
      event->ignore();
      return;
    }
  }
  Unload();
  event->accept();
}

void MainWindow::Unload() {
  // Runs once, however the window closes; it is never cancelled.
  if (unloaded_) return;
  unloaded_ = true;
  try {
    Form_Unload(form_);
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
  }
}

}  // namespace quillon::gui
