#include <cmath>

#include "generation/number_text.h"
#include "generation/primitive_types.h"
#include "generation/file_names.h"
#include "panel/divisions_panel.h"
#include "shell/form1.h"

namespace quillon {

void InitialiseGeneration(Form1& form) {
  GeneratorState& s = form.State;
  s.Pi = 4 * std::atan(1.0);
  s.BaseCaption = form.Caption;
  form.SaveButton.Enabled = false;
  form.FileMenuSaveAs.Enabled = false;
  s.Divisions = 16;
  s.SegmentFraction = 0.25;
  // The decimal symbol is the one in 0.25 as the locale writes it.
  form.DecimalSymbol.SetText(LocaleDecimalSymbol(form.Services.LocaleQuarterText()));
  s.CommaMark = "$";
  InitData(form);
}

void InitData(Form1& form) {
  form.Caption = form.State.BaseCaption;
  form.SaveButton.Enabled = form.RenderButton.Enabled = false;
  form.Render_Vscroll.Enabled = false;
  for (MenuItem* item : {&form.OptionsMenuRender, &form.EditMenuSelectAll, &form.NotepadTempFile,
                         &form.NotepadTempFile2, &form.FileMenuSaveAs})
    item->Enabled = false;
  form.RichTextBox.SetText("");
  form.State.NameStems = BaseStems();
  form.ComboType.Select(kCircle);
  form.ComboDivisions.Select(0);
  form.ComboSegments.Select(0);
  // CERTIFY, or the Circle's CCW under the library's conventions.
  form.ComboWinding.Select(
      DefaultWinding(*FindPrimitiveType(kCircle), form.mnuLibraryConventions.Checked));
  form.ComboTorusType.Select(0);
  ComboDivisions_Click(form);
  ComboSegments_Click(form);
}

}  // namespace quillon
