#include "gui/help_window.h"

#include <QTextBrowser>

#include "gui/appearance.h"
#include "gui/dialog_support.h"
#include "gui/qt_text.h"
#include "gui/rtf_text.h"
#include "gui/window_geometry.h"
#include "shell/form_resize.h"

namespace quillon::gui {

HelpWindow::HelpWindow(Form1& form, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      scale_(ScaleOf()),
      frame_(ExpectedFrame(owner)),
      text_(new QTextBrowser(this)) {
  setFont(ControlFont());
  setSizeGripEnabled(true);
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  setWindowTitle(ToQt(record_.Caption));
  text_->setOpenLinks(false);
  text_->setHtml(ToQt(ToHtml(ReadRtf(record_.HelpRichTextBox.RtfText))));
  setMinimumSize(scale_.ToPixelsX(kMinimumWindowWidth) - frame_.left() - frame_.right(),
                 scale_.ToPixelsY(kMinimumWindowHeight) - frame_.top() - frame_.bottom());
  placing_ = true;
  ApplyOuterPlace(this, record_.Place, frame_, scale_);
  placing_ = false;
  ShowBox();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (placing_) return;
  record_.Place = OuterPlace(this, scale_, record_.Place);
  const QMargins frame = FrameMargins(this);
  record_.ChromeWidth = scale_.ToTwipsX(frame.left() + frame.right());
  record_.ChromeHeight = scale_.ToTwipsY(frame.top() + frame.bottom());
  record_.Minimised = isMinimized();
  RunHandler(form_, [this] { Form_resize(record_, form_); });
  ShowBox();
}

void HelpWindow::ShowBox() {
  const HelpTextBox& box = record_.HelpRichTextBox;
  text_->setGeometry(scale_.ToPixels(box.Left, box.Top, box.Width, box.Height));
}

void RunHelpWindow(Form1& form, QWidget* owner) {
  HelpWindow window(form, owner);
  window.exec();
}

}  // namespace quillon::gui
