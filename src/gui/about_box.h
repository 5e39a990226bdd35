// The about box over its record (frmAbout): icon, title, version,
// description and disclaimer, OK and System Info.
#pragma once

#include <QDialog>

#include "gui/twips.h"
#include "shell/about_box.h"

class QLabel;

namespace quillon::gui {

class AboutBox : public QDialog {
 public:
  AboutBox(Form1& form, QWidget* owner);
  const frmAbout& Record() const { return record_; }

  void reject() override;

 private:
  QLabel* AddLabel(const char* name, const Label& model, int left, int top, int width, int height);
  void AddIconAndLine();
  void AddButtons();

  Form1& form_;
  frmAbout record_;
  TwipsScale scale_;
};

// Opens the box modally over `owner`.
void RunAboutBox(Form1& form, QWidget* owner);

}  // namespace quillon::gui
