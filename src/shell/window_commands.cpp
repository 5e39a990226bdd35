#include "shell/window_commands.h"

#include "shell/edit_commands.h"
#include "shell/form_resize.h"

namespace quillon {
namespace {

void Open(const Handler& open) {
  if (open) open();
}

}  // namespace

void Form1_DblClick(Form1& form) { SettingsFrame_DblClick(form); }

void SettingsFrame_DblClick(Form1& form) {
  form.SettingsFrame.Visible = !form.SettingsFrame.Visible;
  Form_resize(form);
}

void NotesFrame_Click(Form1& form) { form.NotesFrame.Visible = false; }
void NotesRichTextBox_Click(Form1& form) { form.NotesFrame.Visible = false; }
void mnuNotes_Click(Form1& form) { form.NotesFrame.Visible = !form.NotesFrame.Visible; }

void OptionsMenuSetPath_Click(Form1& form) { Open(form.OpenOptionsDialog); }
void mnuHelpContents_Click(Form1& form) { Open(form.OpenHelpWindow); }
void HelpMenuAbout_Click(Form1& form) { Open(form.OpenAboutBox); }

void WireWindowCommands(Form1& f) {
  f.EditMenuCut.Click = [&f] { EditMenuCut_Click(f); };
  f.EditMenuCopy.Click = [&f] { EditMenuCopy_Click(f); };
  f.EditMenuPaste.Click = [&f] { EditMenuPaste_Click(f); };
  f.EditMenuSelectAll.Click = [&f] { EditMenuSelectAll_Click(f); };
  f.RichTextBox.Click = [&f] { RichTextBox_Click(f); };
  f.DblClick = [&f] { Form1_DblClick(f); };
  f.SettingsFrame.DblClick = [&f] { SettingsFrame_DblClick(f); };
  f.NotesFrame.Click = [&f] { NotesFrame_Click(f); };
  f.NotesRichTextBox.Click = [&f] { NotesRichTextBox_Click(f); };
  f.mnuNotes.Click = [&f] { mnuNotes_Click(f); };
  f.OptionsMenuSetpath.Click = [&f] { OptionsMenuSetPath_Click(f); };
  f.mnuHelpContents.Click = [&f] { mnuHelpContents_Click(f); };
  f.HelpMenuAbout.Click = [&f] { HelpMenuAbout_Click(f); };
}

}  // namespace quillon
