#include "saving/save_flow.h"

#include "panel/panel_errors.h"
#include "saving/caption.h"
#include "saving/save_folder.h"
#include "toolkit/atomic_file.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

constexpr const char* kSaveFilter = "DAT Files (*.dat)|*.dat|All files (*.*)|*.*";
constexpr int kSaveFlags = kSaveFlagOverwritePrompt | kSaveFlagPathMustExist | kSaveFlagExplorer;

// The resolution class the reminder names, from the start of the text.
std::string ReminderKind(const std::string& text) {
  if (text.starts_with("0 Hi-")) return "Hi-Res (48th)";
  if (text.starts_with("0 Cus")) return "Custom made";
  return "Normal (16th)";
}

void ShowFolderReminder(Form1& form) {
  form.Services.ShowMessage("This is a " + ReminderKind(form.RichTextBox.Text()) +
                                " primitive.\rput it in the appropriate folder",
                            "Reminder!");
}

void WriteSavedFile(Form1& form, const std::string& path) {
  std::string error;
  if (!WriteFileAtomically(path, form.RichTextBox.Text() + "\r\n", error))
    throw RunTimeError(error);
  // The text as it stands is the file's: File > Save writes there again.
  form.SavedPath = path;
  form.CleanRevision = form.RichTextBox.Revision();
}

// The last folder separator splits the saved path into the folder offered next
// time and the bare name. A file in the root keeps "/" as its folder.
void KeepFolderAndName(Form1& form) {
  const std::string& path = form.State.CurrentFileName;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (path[i] != '/') continue;
    form.dlgCommon.InitDir = i == 0 ? "/" : path.substr(0, i);
    form.PrimFileName = path.substr(i + 1);
  }
}

}  // namespace

void WireSaveCommands(Form1& f) {
  f.FileMenuSave.Click = [&f] { FileMenuSave_Click(f); };
  f.FileMenuSaveAs.Click = [&f] { FileMenuSaveAs_Click(f); };
  f.SaveButton.Click = [&f] { SaveButton_Click(f); };
}

void SaveButton_Click(Form1& form) {
  FileSave_Click(form);
  SetMyCaption(form);
}

void FileMenuSaveAs_Click(Form1& form) { SaveButton_Click(form); }

void FileMenuSave_Click(Form1& form) {
  if (form.SavedPath.empty()) return SaveButton_Click(form);
  Capture(form, "Error, file not saved correctly", [&] { WriteSavedFile(form, form.SavedPath); });
  SetMyCaption(form);
}

bool Form_QueryUnload(Form1& form) {
  if (!HasUnsavedEdits(form)) return true;
  const int answer = form.Services.AskSaveDiscardCancel(kUnsavedEditsQuestion, {});
  if (answer == kAnswerCancel) return false;
  if (answer == kAnswerYes)
    FileMenuSave_Click(form);
  else
    form.CleanRevision = form.RichTextBox.Revision();  // discarded: asked once
  // A save that was cancelled or failed keeps the window and the edits.
  return !HasUnsavedEdits(form);
}

bool GetFileSaveName(Form1& form) {
  bool chosen = false;
  Capture(form, "Error in the showsave dialog area", [&] {
    SaveDialog& dialog = form.dlgCommon;
    dialog.InitDir = OfferedSaveFolder(form);
    dialog.Filter = kSaveFilter;
    dialog.FilterIndex = 1;
    dialog.Flags = kSaveFlags;
    chosen = form.Services.ShowSaveDialog(dialog);
    form.State.CurrentFileName = chosen ? NormalPath(dialog.FileName) : dialog.FileName;
  });
  return chosen;
}

void FileSave_Click(Form1& form) {
  if (form.OptionsMenuFolderReminder.Checked) ShowFolderReminder(form);
  // A cancel never writes, whatever name the dialog still holds (after a
  // failed save, the path that failed).
  if (!GetFileSaveName(form)) return;
  Capture(form, "Error, file not saved correctly", [&] {
    WriteSavedFile(form, form.State.CurrentFileName);
    if (form.State.CurrentFileName.size() < 4) return;
    KeepFolderAndName(form);
    form.dlgCommon.FileName = form.PrimFileName;
    form.State.DataDir = form.dlgCommon.InitDir;
  });
}

}  // namespace quillon
