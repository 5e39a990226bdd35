#include "naming/file_naming.h"

#include "generation/error_capture.h"
#include "generation/number_text.h"
#include "generation/output_lines.h"

namespace quillon {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The size text with the decimal symbol written as ".", as file names have it.
std::string SizeForName(const Form1& form) {
  std::string text = form.Size_TextBox.Text();
  const std::string_view symbol = EffectiveDecimalSymbol(form.DecimalSymbol.Text());
  if (symbol == ".") return text;
  for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1))
    text.replace(at, symbol.size(), ".");
  return text;
}

}  // namespace

void FillBaseStems(Form1& form) {
  form.State.NameStems = {"edge", "ring", "con", "torus", "cyli", "disc", "ndis", "chrd", "dish"};
}

void UpdateSizeStems(Form1& form) {
  auto& stems = form.State.NameStems;
  const double v = ReadNumberOrFail(form, form.Size_TextBox.Text());
  const std::string size = SizeForName(form);
  if (v >= 10) {
    stems[kRing] = "rin" + size;
    stems[kCone] = "con" + size;
    stems[kDish] = "dis" + size;
  } else {
    stems[kRing] = "ring" + size;
    stems[kCone] = "con" + size;
    stems[kDish] = "dish" + size;
    stems[kChord] = "chrd";
  }
}

std::string ReductionPromptText(const std::string& candidate) {
  return "The file name can be reduced to " + candidate +
         "\r\r(You may disable this message\r     in the options menu.)";
}

void SetFileNameHeader(Form1& form) {
  Capture(form, "Error in SetFileNameHeader Function", [&] {
    GeneratorState& s = form.State;
    const std::string segmentsText = Trimmed(form.Segments_TextBox.Text());
    const long long segments = static_cast<long long>(ReadNumberOrFail(form, segmentsText));
    const long long divisions = s.Divisions;
    s.FractionName = segmentsText + "-" + IntText(divisions);
    if (form.OptionsMenuNoReduce.Checked) return;
    int answer = kAnswerNo;
    if (form.ComboSegments.ListIndex() == 4) {
      for (s.LoopIndex = static_cast<int16_t>(divisions); s.LoopIndex >= 2; --s.LoopIndex) {
        const long long k = s.LoopIndex;
        if (segments % k != 0 || divisions % k != 0) continue;
        s.FractionName = IntText(segments / k) + "-" + IntText(divisions / k);
        answer = form.OptionsMenuAutoReduce.Checked
                     ? kAnswerYes
                     : form.Services.AskYesNo(ReductionPromptText(s.FractionName),
                                              kReductionPromptTitle);
        if (answer == kAnswerYes) break;
      }
    }
    if (answer == kAnswerNo) s.FractionName = segmentsText + "-" + IntText(divisions);
  });
}

void ComposeFileName(Form1& form) {
  GeneratorState& s = form.State;
  const std::string& stem = s.NameStems.at(static_cast<size_t>(s.PrimType));
  if (s.SegmentsIndex == 4 || form.ComboDivisions.ListIndex() == 2)
    s.PrimFileName = s.FractionName + stem + ".dat";
  else
    s.PrimFileName = form.ComboSegments.Text() + stem + ".dat";
}

std::string NameLine(const Form1& form) {
  const GeneratorState& s = form.State;
  if (s.Divisions != 16) return "0 Name: " + IntText(s.Divisions) + "\\" + s.PrimFileName;
  return "0 Name: " + s.PrimFileName;
}

}  // namespace quillon
