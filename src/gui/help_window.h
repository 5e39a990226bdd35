// The help window over its record (frmHelp): the help file shown as rich
// text, in a resizable window that keeps the main window's minimum size.
#pragma once

#include <QDialog>

#include "gui/twips.h"
#include "shell/help_window.h"

class QTextBrowser;

namespace quillon::gui {

class HelpWindow : public QDialog {
 public:
  HelpWindow(Form1& form, QWidget* owner);
  const frmHelp& Record() const { return record_; }
  QTextBrowser* Text() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowBox();

  Form1& form_;
  frmHelp record_;
  TwipsScale scale_;
  QMargins frame_;
  QTextBrowser* text_;
  bool placing_ = false;
};

// Opens the window modally over `owner`.
void RunHelpWindow(Form1& form, QWidget* owner);

}  // namespace quillon::gui
