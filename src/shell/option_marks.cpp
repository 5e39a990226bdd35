#include "shell/option_marks.h"

#include "generation/types/primitive_types.h"
#include "preview/clines_reference.h"
#include "preview/temp_files.h"
#include "shell/form_resize.h"

namespace quillon {
namespace {

void Invert(MenuItem& item) { item.Checked = !item.Checked; }

void ClickExclusive(MenuItem& clicked, MenuItem& other) {
  if (clicked.Checked) {
    clicked.Checked = false;
    return;
  }
  clicked.Checked = true;
  other.Checked = false;
}

}  // namespace

void mnuRLZ_Click(Form1& form) { Invert(form.mnuRLZ); }
// The winding the type proposed follows the mark at once (the edge circle's
// is CCW under the library's conventions); one the user chose stays.
void mnuLibraryConventions_Click(Form1& form) {
  const PrimitiveType* type = FindPrimitiveType(form.ComboType.ListIndex());
  const bool proposed = type && form.ComboWinding.ListIndex() ==
                                    DefaultWinding(*type, form.mnuLibraryConventions.Checked);
  Invert(form.mnuLibraryConventions);
  if (proposed) form.ComboWinding.Select(DefaultWinding(*type, form.mnuLibraryConventions.Checked));
}
void mnuOlderNames_Click(Form1& form) { Invert(form.mnuOlderNames); }
void mnuErrorCapture_Click(Form1& form) { Invert(form.mnuErrorCapture); }
void mnuOldStyleCyli_Click(Form1& form) { Invert(form.mnuOldStyleCyli); }
void OptionsMenuPOV_Click(Form1& form) { Invert(form.OptionsMenuPOV); }
void OptionsMenuFolderReminder_Click(Form1& form) { Invert(form.OptionsMenuFolderReminder); }

void mnuColourLines_Click(Form1& form) {
  Invert(form.mnuColourLines);
  form.RichTextBox.Coloured = form.mnuColourLines.Checked;
}

void mnuWordWrap_Click(Form1& form) {
  Invert(form.mnuWordWrap);
  Form_resize(form);
}

// The preview files follow the mark at once.
void OptionsMenuDisplayOrigin_Click(Form1& form) {
  Invert(form.OptionsMenuDisplayOrigin);
  WriteTempFile(form);
}

void OptionsMenuAutoReduce_Click(Form1& form) {
  ClickExclusive(form.OptionsMenuAutoReduce, form.OptionsMenuNoReduce);
}

void OptionsMenuNoReduce_Click(Form1& form) {
  ClickExclusive(form.OptionsMenuNoReduce, form.OptionsMenuAutoReduce);
}

void WireOptionMarks(Form1& f) {
  f.mnuRLZ.Click = [&f] { mnuRLZ_Click(f); };
  f.mnuLibraryConventions.Click = [&f] { mnuLibraryConventions_Click(f); };
  f.mnuOlderNames.Click = [&f] { mnuOlderNames_Click(f); };
  f.mnuErrorCapture.Click = [&f] { mnuErrorCapture_Click(f); };
  f.mnuOldStyleCyli.Click = [&f] { mnuOldStyleCyli_Click(f); };
  f.OptionsMenuPOV.Click = [&f] { OptionsMenuPOV_Click(f); };
  f.OptionsMenuFolderReminder.Click = [&f] { OptionsMenuFolderReminder_Click(f); };
  f.OptionsMenuDisplayOrigin.Click = [&f] { OptionsMenuDisplayOrigin_Click(f); };
  f.mnuWordWrap.Click = [&f] { mnuWordWrap_Click(f); };
  f.mnuColourLines.Click = [&f] { mnuColourLines_Click(f); };
  f.mnuCLinesRef.Click = [&f] { mnuCLinesRef_Click(f); };
  f.OptionsMenuAutoReduce.Click = [&f] { OptionsMenuAutoReduce_Click(f); };
  f.OptionsMenuNoReduce.Click = [&f] { OptionsMenuNoReduce_Click(f); };
}

}  // namespace quillon
