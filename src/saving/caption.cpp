#include "saving/caption.h"

namespace quillon {

void SetMyCaption(Form1& form) {
  const GeneratorState& s = form.State;
  form.Caption =
      s.CurrentFileName.empty() ? s.BaseCaption : s.CurrentFileName + " - " + s.BaseCaption;
  ShowModifiedMark(form);
}

bool HasUnsavedEdits(const Form1& form) {
  return form.RichTextBox.Revision() != form.CleanRevision;
}

void ShowModifiedMark(Form1& form) {
  const std::string_view mark = kModifiedMark;
  const bool marked = form.Caption.starts_with(mark);
  if (HasUnsavedEdits(form) && !marked)
    form.Caption.insert(0, mark);
  else if (!HasUnsavedEdits(form) && marked)
    form.Caption.erase(0, mark.size());
}

}  // namespace quillon
