#include "generation/names/file_names.h"
#include "window/form1.h"

namespace quillon {
namespace {

// The window's parts of a new document: no output, nothing to save.
void ResetWindow(Form1& form) {
  form.SaveButton.Enabled = form.RenderButton.Enabled = false;
  form.Render_Vscroll.Enabled = false;
  for (MenuItem* item : {&form.OptionsMenuRender, &form.EditMenuSelectAll, &form.NotepadTempFile,
                         &form.NotepadTempFile2, &form.FileMenuSave, &form.FileMenuSaveAs})
    item->Enabled = false;
  form.RichTextBox.SetText("");
  // An empty text holds nothing to save, and no file yet.
  form.CleanRevision = form.RichTextBox.Revision();
  form.SavedPath.clear();
  form.Caption = form.State.BaseCaption;
}

}  // namespace

void InitialiseGeneration(Form1& form) {
  form.State.BaseCaption = form.Caption;
  form.SaveButton.Enabled = false;
  form.FileMenuSaveAs.Enabled = false;
  form.FileMenuSave.Enabled = false;
  ResetWindow(form);
  InitialisePanel(form);
}

void InitData(Form1& form) {
  ResetWindow(form);
  ResetPanel(form);
}

}  // namespace quillon
