// The Options dialog over its record (frmOptions): the five working settings,
// OK to take them, Cancel or Esc to leave them.
#pragma once

#include <QDialog>

#include "gui/twips.h"
#include "shell/options_dialog.h"

class QLineEdit;

namespace quillon::gui {

class OptionsDialog : public QDialog {
 public:
  OptionsDialog(Form1& form, QWidget* owner);
  const frmOptions& Record() const { return record_; }

  void reject() override;

 private:
  QLineEdit* AddBox(const char* name, TextBox& model, int top, int width = 3135, int height = 330);
  void AddLabel(const Label& model, int left, int top, int width, int height);
  void AddButtons();
  void Ok();

  Form1& form_;
  frmOptions record_;
  TwipsScale scale_;
};

// Opens the dialog modally over `owner`.
void RunOptionsDialog(Form1& form, QWidget* owner);

}  // namespace quillon::gui
