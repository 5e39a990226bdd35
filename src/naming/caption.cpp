#include "naming/caption.h"

namespace quillon {

void SetMyCaption(Form1& form) {
  const GeneratorState& s = form.State;
  form.Caption = s.CurrentFileName.empty() ? s.BaseCaption
                                           : s.CurrentFileName + " - " + s.BaseCaption;
}

}  // namespace quillon
