#include "preview/clines_reference.h"

#include "generation/bodies/reference_lines.h"

namespace quillon {

void AddCLinesRef(Form1& form) {
  if (std::optional<std::string> text = WithCLinesRef(form.RichTextBox.Text()))
    form.RichTextBox.SetText(*text);
}

void mnuCLinesRef_Click(Form1& form) {
  if (form.mnuCLinesRef.Checked) {
    form.mnuCLinesRef.Checked = false;  // reference lines already there stay
    return;
  }
  form.mnuCLinesRef.Checked = true;
  AddCLinesRef(form);
}

}  // namespace quillon
