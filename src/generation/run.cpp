#include "generation/run.h"

#include "generation/error_capture.h"
#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/round_bodies.h"
#include "generation/section_hooks.h"
#include "naming/file_naming.h"
#include "preview/clines_reference.h"
#include "preview/temp_files.h"

namespace quillon {
namespace {

const char* BfcLine(int windingIndex) {
  switch (windingIndex) {
    case 0: return "0 BFC CERTIFY CW";
    case 1: return "0 BFC CERTIFY CCW";
    case 2: return "0 BFC CERTIFY";
    case 3: return "0 BFC NOCERTIFY";
    default: return nullptr;
  }
}

const char* TitlePrefix(int divisionsIndex) {
  switch (divisionsIndex) {
    case 1: return "0 Hi-Res ";
    case 2: return "0 Custom ";
    default: return "0 ";
  }
}

// A custom division count of 16 or 48 is treated as that fixed entry.
void NormaliseCustomDivisions(Form1& form) {
  if (form.ComboDivisions.ListIndex() != 2) return;
  if (form.State.Divisions == 48)
    form.ComboDivisions.Select(1);
  else if (form.State.Divisions == 16)
    form.ComboDivisions.Select(0);
}

void AppendSizeToTitle(Form1& form) {
  const std::string& size = form.Size_TextBox.Text();
  if (ReadNumberOrFail(form, size) >= 10)
    form.State.TitleText += size + " x ";
  else
    form.State.TitleText += " " + size + " x ";
}

// Title, file name and header lines 1 to 7 (and the torus's own lines).
void WriteHeader(Form1& form) {
  GeneratorState& s = form.State;
  const bool torus = s.PrimType == kTorus;
  if (!torus) SetFileNameHeader(form);
  s.TitleText = std::string(TitlePrefix(form.ComboDivisions.ListIndex())) +
                form.ComboType.Text() + " ";
  s.SegmentsIndex = static_cast<int16_t>(form.ComboSegments.ListIndex());
  s.TorusKind = static_cast<int16_t>(form.ComboTorusType.ListIndex());
  if (s.PrimType == kRing || s.PrimType == kCone || s.PrimType == kDish) AppendSizeToTitle(form);
  if (torus) {
    NameTorus(form);
  } else {
    ComposeFileName(form);
    const std::string& fraction = form.ComboSegments.ToolTipText;
    s.TitleText += fraction == "1" ? "1.0" : fraction;
  }
  RichTextBoxAdd(form, s.TitleText);
  RichTextBoxAdd(form, NameLine(form));
  form.dlgCommon.FileName = s.PrimFileName;
  RichTextBoxAddVerbatim(form, "0 Author: " + form.Author.Text());
  RichTextBoxAdd(form, "0 Unofficial Primitive");
  RichTextBoxAdd(form, "");
  if (const char* bfc = BfcLine(form.ComboWinding.ListIndex())) RichTextBoxAdd(form, bfc);
  RichTextBoxAdd(form, "");
  if (torus) WriteTorusHeader(form);
}

void DeriveStepValues(Form1& form) {
  GeneratorState& s = form.State;
  s.StepCount = static_cast<float>(RoundWhole(static_cast<double>(s.Divisions) * s.SegmentFraction));
  s.StepAngle = static_cast<float>(360.0 / s.Divisions);
  s.LoopFirst = 0;
  s.LoopLast = CInt16(static_cast<double>(s.StepCount - 1.0f));
}

void WriteStep(Form1& form) {
  GeneratorState& s = form.State;
  if (s.PrimType != kTorus) ComputeStepPoints(form);
  switch (s.PrimType) {
    case kTorus: WriteTorusStep(form); break;
    case kDiscNegative: WriteDiscNegativeStep(form); break;
    case kDish: break;
    default: WriteRoundBodyLine(form); break;
  }
}

void RunMainLoop(Form1& form) {
  GeneratorState& s = form.State;
  for (s.LoopIndex = s.LoopFirst; s.LoopIndex <= s.LoopLast; ++s.LoopIndex) {
    form.Picture1.UpperBarEnd = ProgressEnd(form.Picture1.Width, s.LoopIndex, s.LoopLast);
    form.Picture1.Refresh();
    s.IndexOffset = 0;
    s.CurrentAngle = static_cast<float>(s.LoopIndex) * s.StepAngle;
    s.NextAngle = s.CurrentAngle + s.StepAngle;
    WriteStep(form);
  }
}

void ShowFinishedOutput(Form1& form) {
  form.Picture1.Visible = false;
  form.RichTextBox.Left = 40;
  form.RichTextBox.Visible = true;
  form.SaveButton.Enabled = form.RenderButton.Enabled = form.Render_Vscroll.Enabled = true;
  for (MenuItem* item : {&form.OptionsMenuRender, &form.NotepadTempFile, &form.NotepadTempFile2,
                         &form.FileMenuSaveAs})
    item->Enabled = true;
}

// Everything from emptying the output box to showing the finished text.
void RunMainWork(Form1& form) {
  GeneratorState& s = form.State;
  form.RichTextBox.Visible = false;
  form.RichTextBox.SetText("");
  s.PendingText.clear();
  const std::string fileName = s.CurrentFileName;
  s.CurrentFileName.clear();
  SetMyCaption(form);
  s.CurrentFileName = fileName;
  s.PrimType = static_cast<int16_t>(form.ComboType.ListIndex());
  SegmentCheck(form);
  NormaliseCustomDivisions(form);
  WriteHeader(form);

  DeriveStepValues(form);
  form.Picture1.UpperBarEnd = form.Picture1.LowerBarEnd = 1;
  form.Picture1.Visible = true;
  RunMainLoop(form);

  if (s.PrimType == kCone || s.PrimType == kCylinder) WriteConditionalLines(form);
  if (s.PrimType == kDish) WriteDishSection(form);
  if (s.PrimType == kTorus && form.OptionsMenuPOV.Checked) WriteTorusPovBlock(form);
  RichTextBoxAdd(form, "");
  RichTextBoxAdd(form, "0 end of file ");
  RichTextBoxAdd(form, "EOF");
  ShowFinishedOutput(form);
}

}  // namespace

int ProgressEnd(int width, double i, double n) {
  if (n <= 0) return width;
  return static_cast<int>(RoundWhole(width * i / n));
}

void SetMyCaption(Form1& form) {
  const GeneratorState& s = form.State;
  form.Caption = s.CurrentFileName.empty() ? s.BaseCaption
                                           : s.CurrentFileName + " - " + s.BaseCaption;
}

void SegmentCheck(Form1& form) {
  Capture(form, "Error in SegmentCheck Function", [&] {
    if (form.OptionsMenuNoReduce.Checked) return;
    if (!form.OptionsMenuAutoReduce.Checked || form.ComboSegments.ListIndex() != 4) return;
    const double fraction = ReadNumberOrFail(form, form.Segments_TextBox.Tag);
    if (fraction == 0.25)
      form.ComboSegments.Select(0);
    else if (fraction == 0.5)
      form.ComboSegments.Select(1);
    else if (fraction == 0.75)
      form.ComboSegments.Select(2);
    else if (fraction == 1)
      form.ComboSegments.Select(3);
  });
}

bool OkButton_Click(Form1& form) {
  const bool completed = Capture(form, kRunFailedMessage, [&] { RunMainWork(form); });
  // Also after a captured failure: reference lines, preview files, caret.
  if (form.mnuCLinesRef.Checked) AddCLinesRef(form);
  WriteTempFile(form);
  form.RichTextBox.SelStart = 0;
  return completed;
}

}  // namespace quillon
