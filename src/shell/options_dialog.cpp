#include "shell/options_dialog.h"

#include "shell/form_resize.h"
#include "shell/startup.h"

namespace quillon {
namespace {

constexpr int kWidth = 4740;
constexpr int kHeight = 2740;

void Close(frmOptions& dialog) {
  dialog.Visible = false;
  dialog.Closed = true;
}

}  // namespace

void Form_Load(frmOptions& dialog, Form1& form) {
  dialog.cmdOK.Click = [&dialog, &form] { cmdOK_Click(dialog, form); };
  dialog.cmdCancel.Click = [&dialog] { cmdCancel_Click(dialog); };
  dialog.Place.Width = kWidth;
  dialog.Place.Height = kHeight;
  CentreOn(dialog.Place, form.Window, kWidth, kHeight);
  KeepOnScreen(dialog.Place, form.Services.Screen());
  dialog.CalculatorPath.SetText(form.CalculatorPath.Text());
  dialog.TextEditorPath.SetText(form.TextEditorPath.Text());
  dialog.RenderPath.SetText(form.RenderPath.Text());
  dialog.Author.SetText(form.Author.Text());
  dialog.DecimalSymbol.SetText(form.DecimalSymbol.Text());
  dialog.Visible = true;
  dialog.Closed = false;
}

void cmdOK_Click(frmOptions& dialog, Form1& form) {
  if (const std::string problem = AuthorProblem(dialog.Author.Text()); !problem.empty()) {
    form.Services.ShowMessage("The author " + problem + ".");
    return;
  }
  form.Author.SetText(dialog.Author.Text());
  form.CalculatorPath.SetText(dialog.CalculatorPath.Text());
  form.TextEditorPath.SetText(dialog.TextEditorPath.Text());
  form.RenderPath.SetText(dialog.RenderPath.Text());
  form.DecimalSymbol.SetText(dialog.DecimalSymbol.Text());
  Close(dialog);
}

void cmdCancel_Click(frmOptions& dialog) { Close(dialog); }

}  // namespace quillon
