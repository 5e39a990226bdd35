// Torus naming: the size text to four decimals, the title, and the
// eight-character file name (letter, two step digits, kind letter, four
// ratio digits).
#include <string>

#include "generation/error_capture.h"
#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/section_hooks.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

std::string Symbol(const Form1& form) {
  return std::string(EffectiveDecimalSymbol(form.DecimalSymbol.Text()));
}

// "t" ratios below 1 as their first four decimals ("0.5000" -> "5000");
// "r" ratios of 1 and more as the one digit before the decimal symbol and
// three decimals ("12.5000" -> "2500").
std::string RatioPart(const Form1& form, const std::string& size) {
  const std::string symbol = Symbol(form);
  const size_t at = size.find(symbol);
  if (at == std::string::npos) throw RunTimeError("Invalid procedure call or argument");
  const std::string padded = size + "0000";
  const size_t decimals = at + symbol.size();
  if (ReadNumberOrFail(form, size) < 1) return "t" + padded.substr(decimals, 4);
  if (at == 0) throw RunTimeError("Invalid procedure call or argument");
  return "r" + padded.substr(at - 1, 1) + padded.substr(decimals, 3);
}

// The last two digits of the swept step count, a single digit with a 0.
std::string StepDigits(const GeneratorState& s) {
  const std::string n =
      IntText(static_cast<long long>(RoundWhole(static_cast<double>(s.Divisions) * s.SegmentFraction)));
  return ("0" + n).substr(n.size() - 1, 2);
}

std::string KindLetter(int kindIndex) {
  switch (kindIndex) {
    case 0: return "i";
    case 1: return "o";
    case 2: return "q";
    default: return "";
  }
}

}  // namespace

void Correct_Size_TextBox(Form1& form) {
  TextBox& box = form.Size_TextBox;
  const std::string size = box.Text();
  CaptureWith(form, [&] { return "Error in Correct_Size_TextBox Function, Size[" + size + "]"; },
              [&] {
                const std::string symbol = Symbol(form);
                const size_t at = size.find(symbol);
                if (at == std::string::npos)
                  box.SetText(size + symbol + "0000");
                else
                  box.SetText((size + "0000").substr(0, at + symbol.size() + 4));  // cut, not rounded
              });
}

void NameTorus(Form1& form) {
  GeneratorState& s = form.State;
  Correct_Size_TextBox(form);
  const std::string& size = form.Size_TextBox.Text();
  s.TitleText += form.ComboTorusType.Text() + "  1 x " + size + " x " + form.ComboSegments.ToolTipText;
  const std::string ratio = RatioPart(form, size);
  s.PrimFileName = ratio.substr(0, 1) + StepDigits(s) + KindLetter(form.ComboTorusType.ListIndex()) +
                   ratio.substr(1) + ".dat";
}

}  // namespace quillon
