#include "shell/edit_commands.h"

#include "controls/edit_target.h"
#include "panel/panel_errors.h"

namespace quillon {

void EditMenuCopy_Click(Form1& form) {
  if (!form.Focused) return;
  const std::string selected = form.Focused->SelectedText();
  if (selected.empty()) return;
  form.Services.ClearClipboard();
  form.Services.SetClipboardText(selected);
}

void EditMenuCut_Click(Form1& form) {
  if (!form.Focused) return;
  EditMenuCopy_Click(form);
  form.Focused->ReplaceSelection("");
}

void EditMenuPaste_Click(Form1& form) {
  EditTarget* target = form.Focused;
  if (!target) return;
  // Pasting nothing is not worth a message.
  RunStep(form, [&] { target->ReplaceSelection(form.Services.ClipboardText()); });
}

void EditMenuSelectAll_Click(Form1& form) {
  if (!form.Focused) return;
  const int length = form.Focused->TextLength();
  if (length > 0) form.Focused->Select(0, length);
}

void RichTextBox_Click(Form1& form) {
  if (!form.RichTextBox.Text().empty()) form.EditMenuSelectAll.Enabled = true;
}

}  // namespace quillon
