// Rounded coordinates, their texts, and the one road by which lines reach the
// output: RichTextBoxAdd with its pending buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "generation/numbers/number_rules.h"
#include "generation/run/run_context.h"

namespace quillon {

// A multiplier handed to RRC and RRS: a number, or a text that is read as a
// number in the locale's form (callers pass the size text directly).
struct Multiplier {
  Multiplier(double v) : value(v) {}
  Multiplier(std::string text) : value(std::move(text)) {}
  Multiplier(const char* text) : value(std::string(text)) {}
  std::variant<double, std::string> value;
};

// The run's number rules, for the bodies that take them alone.
NumberRules NumberRulesOf(const RunContext& run);

// Multiplier x cosine (RRC) or sine (RRS) of an angle in degrees, the unit
// value rounded to `digits` decimals before the multiplication and the
// product rounded again. No value after a captured failure.
std::optional<double> RRC(RunContext& run, Angle32 angleInDegrees, const Multiplier& multiplier,
                          Count16 digits = 4);
std::optional<double> RRS(RunContext& run, Angle32 angleInDegrees, const Multiplier& multiplier,
                          Count16 digits = 4);

// RRC and RRS of a multiplier that is a number, which cannot fail.
double RoundedCos(const RunContext& run, Angle32 angleInDegrees, double multiplier,
                  Count16 digits = 4);
double RoundedSin(const RunContext& run, Angle32 angleInDegrees, double multiplier,
                  Count16 digits = 4);

// The number text with the run's decimal symbol.
std::string NumText(const RunContext& run, double v);

// One blank and the number text; a lone blank for a missing value.
std::string CoordText(const RunContext& run, std::optional<double> v);

// NumText and CoordText appended to `out`.
void AppendNumText(std::string& out, const RunContext& run, double v);
void AppendCoordText(std::string& out, const RunContext& run, std::optional<double> v);

// Reads a text as a number in the run's decimal symbol; a text that is not a
// number is a run-time error.
double ReadNumberOrFail(const RunContext& run, std::string_view text);

// Leading-zero removal of decimal fractions (" 0.5" to " .5", "-0.5" to "-.5").
std::string RLZ(const RunContext& run, std::string_view inputText);

// Appends one line to the output: leading-zero removal when chosen, the
// decimal symbol to ".", the comma mark to ",", then buffering. A line that
// takes the pending text past kPendingLimit hands it all on to the report;
// the line "EOF" hands on everything pending followed by one empty line.
void RichTextBoxAdd(RunContext& run, std::string line);

// RichTextBoxAdd for a line that `write(std::string& out)` appends to `out`:
// the line is written straight into the pending text, with no string of its
// own. For the lines of big bodies.
template <class Write>
void RichTextBoxAddWritten(RunContext& run, Write&& write);

// RichTextBoxAddWritten for a line of an opening of digits and blanks and of
// number texts, each after a blank: the replacement steps are skipped where
// they cannot change such a line.
template <class Write>
void RichTextBoxAddNumberLine(RunContext& run, Write&& write);

// Appends a line exactly as given (text the user typed, such as the author),
// through the same buffer but without any replacement.
void RichTextBoxAddVerbatim(RunContext& run, const std::string& line);

// Text replacement with the scanning rule of the old text helpers: positions
// up to the initial length are visited once, left to right.
std::string FindAndReplace(std::string_view findInThisString, std::string_view lookForWhat,
                           std::string_view replaceWithThis);

inline constexpr size_t kPendingLimit = 30000;

// Completes the line that starts at `start` of the pending text: the steps of
// RichTextBoxAdd after the line's text.
void FinishPendingLine(RunContext& run, size_t start);

// Ends the line at the end of the pending text, as the last step of
// FinishPendingLine does.
void EndPendingLine(RunContext& run);

// Hands on everything pending but the last line's end: a file of the
// library's conventions ends at its last line, which saving ends with CR LF.
void EndWithoutLastLineEnd(RunContext& run);

// Whether a line made only of blanks, digits and number texts needs none of
// the replacement steps: the decimal symbol is the point, leading zeros stay,
// and the comma mark has a character no such line holds.
inline bool NumberLinesArePlain(const RunContext& run) {
  const RunSettings& set = run.settings;
  if (run.in.marks.removeLeadingZeros || set.decimalSymbol.size() != 1 ||
      set.decimalSymbol[0] != '.')
    return false;
  if (set.commaMark.empty()) return true;
  // The characters of such lines, "NaN", "Infinity" and "-Infinity" included.
  switch (const char c = set.commaMark.front()) {
    case ' ':
    case '-':
    case '.':
    case 'N':
    case 'a':
    case 'I':
    case 'n':
    case 'f':
    case 'i':
    case 't':
    case 'y': return false;
    default: return c < '0' || c > '9';
  }
}

template <class Write>
void RichTextBoxAddWritten(RunContext& run, Write&& write) {
  const size_t start = run.s.PendingText.size();
  write(run.s.PendingText);
  FinishPendingLine(run, start);
}

template <class Write>
void RichTextBoxAddNumberLine(RunContext& run, Write&& write) {
  const size_t start = run.s.PendingText.size();
  write(run.s.PendingText);
  if (NumberLinesArePlain(run))
    EndPendingLine(run);
  else
    FinishPendingLine(run, start);
}

}  // namespace quillon
