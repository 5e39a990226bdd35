#include "shell/run_command.h"

#include "generation/names/file_names.h"
#include "panel/panel_description.h"
#include "preview/clines_reference.h"
#include "preview/temp_files.h"
#include "saving/caption.h"
#include "shell/option_marks.h"
#include "toolkit/error_capture.h"

namespace quillon {
namespace {

RunMarks ReadMarks(const Form1& form) {
  RunMarks m;
  m.removeLeadingZeros = form.mnuRLZ.Checked;
  m.oldStyleCylinders = form.mnuOldStyleCyli.Checked;
  m.pov = form.OptionsMenuPOV.Checked;
  m.displayOrigin = form.OptionsMenuDisplayOrigin.Checked;
  m.autoReduce = form.OptionsMenuAutoReduce.Checked;
  m.noReduce = form.OptionsMenuNoReduce.Checked;
  m.libraryConventions = form.mnuLibraryConventions.Checked;
  return m;
}

// Empties the output box and shows the caption without a file name.
void PrepareWindow(Form1& form) {
  GeneratorState& s = form.State;
  form.RichTextBox.Visible = false;
  form.RichTextBox.SetText("");
  const std::string fileName = s.CurrentFileName;
  s.CurrentFileName.clear();
  SetMyCaption(form);
  s.CurrentFileName = fileName;
}

void ShowFinishedOutput(Form1& form) {
  form.Picture1.Visible = false;
  form.RichTextBox.Left = 40;
  form.RichTextBox.Visible = true;
  form.SaveButton.Enabled = form.RenderButton.Enabled = form.Render_Vscroll.Enabled = true;
  for (MenuItem* item : {&form.OptionsMenuRender, &form.NotepadTempFile, &form.NotepadTempFile2,
                         &form.FileMenuSave, &form.FileMenuSaveAs})
    item->Enabled = true;
}

// Runs the engine and applies the control changes of its result. A failure
// leaving the run as an exception still applies those made before it.
RunResult RunAndApplyChanges(Form1& form, RunReport& report) {
  RunResult result;
  try {
    RunGeneration(ReadPrimitiveDescription(form), ReadRunSettings(form), form.State, report,
                  result);
  } catch (...) {
    ApplyRunChanges(form, result);
    throw;
  }
  ApplyRunChanges(form, result);
  return result;
}

}  // namespace

PrimitiveDescription ReadPrimitiveDescription(const Form1& form) {
  PrimitiveDescription in = ReadPanelDescription(form);
  in.marks = ReadMarks(form);
  in.author = form.Author.Text();
  in.olderName = form.NextRunOlderName;
  return in;
}

RunSettings ReadRunSettings(const Form1& form) {
  RunSettings set = ReadPanelSettings(form);
  set.progressWidth = form.Picture1.Width;
  return set;
}

void ApplyRunChanges(Form1& form, const RunResult& result) {
  if (result.segmentsEntry) form.ComboSegments.Select(*result.segmentsEntry);
  if (result.divisionsEntry) form.ComboDivisions.Select(*result.divisionsEntry);
  if (result.sizeText) form.Size_TextBox.SetText(*result.sizeText);
  if (result.originMarkersTurnedOn) OptionsMenuDisplayOrigin_Click(form);
  if (!result.fileName.empty()) form.dlgCommon.FileName = form.PrimFileName = result.fileName;
}

void FormRunReport::Append(const std::string& block) { form_.RichTextBox.Append(block); }

void FormRunReport::ExpectOutput(size_t bytes) { form_.RichTextBox.Reserve(bytes); }

void FormRunReport::ShowMessage(const std::string& text) { form_.Services.ShowMessage(text); }

bool FormRunReport::ReduceFileName(const std::string& candidate) {
  return form_.Services.AskYesNo(ReductionPromptText(candidate), kReductionPromptTitle) ==
         kAnswerYes;
}

void FormRunReport::ProgressShown() {
  form_.Picture1.UpperBarEnd = form_.Picture1.LowerBarEnd = 1;
  form_.Picture1.Visible = true;
}

void FormRunReport::Progress(ProgressBar bar, int end) {
  (bar == ProgressBar::Main ? form_.Picture1.UpperBarEnd : form_.Picture1.LowerBarEnd) = end;
  form_.Picture1.Refresh();
}

bool RefuseRun(Form1& form) {
  const std::optional<std::string> refusal = RunRefusal(ReadPrimitiveDescription(form));
  if (refusal) form.Services.ShowMessage(*refusal);
  return refusal.has_value();
}

bool OkButton_Click(Form1& form) {
  if (RefuseRun(form)) return false;
  FormRunReport report(form);
  bool completed = false;
  const bool prepared = RunCaptured(
      form.mnuErrorCapture.Checked, [&] { PrepareWindow(form); },
      [&] { form.Services.ShowMessage(kRunFailedMessage); });
  if (prepared) {
    const RunResult result = RunAndApplyChanges(form, report);
    completed = result.outcome == RunOutcome::Completed;
  }
  if (completed) ShowFinishedOutput(form);
  // Also after a captured failure: reference lines, preview files, caret.
  if (form.mnuCLinesRef.Checked) AddCLinesRef(form);
  WriteTempFile(form);
  form.RichTextBox.SelStart = 0;
  // The run's text replaces the saved one: none of it is a hand edit, and it
  // has no file of its own until it is saved.
  form.CleanRevision = form.RichTextBox.Revision();
  form.SavedPath.clear();
  ShowModifiedMark(form);
  return completed;
}

}  // namespace quillon
