#include "generation/run/output_lines.h"

#include "generation/numbers/number_text.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

std::string_view Symbol(const RunContext& run) {
  return EffectiveDecimalSymbol(run.settings.decimalSymbol);
}

// A text multiplier is read as a number. Bodies pass the same size text for
// every point, so the last text read and its value are kept.
double MultiplierValue(const RunContext& run, const Multiplier& m) {
  if (const double* v = std::get_if<double>(&m.value)) return *v;
  struct LastRead {
    std::string text, symbol;
    double value = 0;
  };
  thread_local LastRead last;
  const std::string& text = std::get<std::string>(m.value);
  const std::string_view symbol = Symbol(run);
  if (text == last.text && symbol == last.symbol) return last.value;
  const double value = ReadNumberOrFail(run, text);
  last = {text, std::string(symbol), value};
  return value;
}

std::string MultiplierText(const RunContext& run, const Multiplier& m) {
  if (const double* v = std::get_if<double>(&m.value)) return NumText(run, *v);
  return std::get<std::string>(m.value);
}

// `trig(angle, multiplier)` of a multiplier that may be a text: one that is
// no number is a failure, captured with the call's description.
template <class Trig>
std::optional<double> RoundedTrig(RunContext& run, const char* name, Trig trig, Angle32 angle,
                                  const Multiplier& multiplier, Count16 digits) {
  if (const double* v = std::get_if<double>(&multiplier.value)) return trig(angle, *v);
  std::optional<double> result;
  auto message = [&] {
    return std::string("Error in ") + name + " Function, Angle[" +
           NumText(run, static_cast<double>(angle)) + "] Multiplier:[" +
           MultiplierText(run, multiplier) + "] NumberOfDigits:[" + IntText(digits) + "]";
  };
  CaptureWith(run, message, [&] { result = trig(angle, MultiplierValue(run, multiplier)); });
  return result;
}

// Replaces every `what` from `from` on, left to right.
void ReplaceAll(std::string& text, size_t from, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  if (what.size() == 1 && with.size() == 1) {
    const char a = what[0], b = with[0];
    for (size_t i = text.find(a, from); i < text.size(); ++i) text[i] = text[i] == a ? b : text[i];
    return;
  }
  for (size_t at = text.find(what, from); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Replaces the first occurrence of `what` again and again, searching from
// the start each time, until none is left.
void ReplaceRepeatedly(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what))
    text.replace(at, what.size(), with);
}

// RLZ of the text from `start` on, made in one pass for a one-character
// symbol that is no blank, "0" or "-": then no removal can make a new
// " 0." or "-0." to remove, so one pass removes what the repeated search of
// RLZ removes.
void RemoveLeadingZerosInPlace(std::string& text, size_t start, char symbol) {
  size_t first = start;
  while (first < text.size() && text[first] == ' ') ++first;
  size_t end = text.size();
  while (end > first && text[end - 1] == ' ') --end;
  const bool keepZeros = first < end && text[first] == '0';
  size_t out = start;
  char previous = 0;
  for (size_t i = first; i < end; ++i) {
    const char c = text[i];
    const bool drop = !keepZeros && c == '0' && (previous == ' ' || previous == '-') &&
                      i + 1 < end && text[i + 1] == symbol;
    previous = c;
    if (!drop) text[out++] = c;
  }
  text.resize(out);
}

// Leading-zero removal applies to a line that does not start with "0".
bool RemovesLeadingZeros(const RunContext& run, std::string_view line) {
  return run.in.marks.removeLeadingZeros && !line.empty() && line.front() != '0';
}

void Flush(RunContext& run) {
  std::string& pending = run.s.PendingText;
  pending += "\r\n";
  run.out.Append(pending);
  pending.clear();
}

}  // namespace

// Hands the pending text on when the line just ended took it past the limit.
// Under the library's conventions the line's end stays pending, so that the
// file's last line end can still be left off (EndWithoutLastLineEnd).
void EndPendingLine(RunContext& run) {
  std::string& pending = run.s.PendingText;
  const bool pastLimit = pending.size() > kPendingLimit;
  if (pastLimit && run.in.marks.libraryConventions) {
    run.out.Append(pending);
    pending.assign("\r\n");
    return;
  }
  pending += "\r\n";
  if (!pastLimit) return;
  run.out.Append(pending);
  pending.clear();
}

void EndWithoutLastLineEnd(RunContext& run) {
  std::string& pending = run.s.PendingText;
  if (pending.ends_with("\r\n")) pending.resize(pending.size() - 2);
  run.out.Append(pending);
  pending.clear();
}

NumberRules NumberRulesOf(const RunContext& run) { return {Symbol(run), run.settings.pi}; }

std::optional<double> RRC(RunContext& run, Angle32 angle, const Multiplier& multiplier,
                          Count16 digits) {
  const NumberRules rules = NumberRulesOf(run);
  return RoundedTrig(
      run, "RRCos", [&](Angle32 a, double m) { return RoundedCos(rules, a, m, digits); }, angle,
      multiplier, digits);
}

std::optional<double> RRS(RunContext& run, Angle32 angle, const Multiplier& multiplier,
                          Count16 digits) {
  const NumberRules rules = NumberRulesOf(run);
  return RoundedTrig(
      run, "RRSin", [&](Angle32 a, double m) { return RoundedSin(rules, a, m, digits); }, angle,
      multiplier, digits);
}

double RoundedCos(const RunContext& run, Angle32 angle, double multiplier, Count16 digits) {
  return RoundedCos(NumberRulesOf(run), angle, multiplier, digits);
}

double RoundedSin(const RunContext& run, Angle32 angle, double multiplier, Count16 digits) {
  return RoundedSin(NumberRulesOf(run), angle, multiplier, digits);
}

std::string NumText(const RunContext& run, double v) { return NumberText(v, Symbol(run)); }

std::string CoordText(const RunContext& run, std::optional<double> v) {
  std::string text;
  AppendCoordText(text, run, v);
  return text;
}

void AppendNumText(std::string& out, const RunContext& run, double v) {
  AppendNumberText(out, v, Symbol(run));
}

void AppendCoordText(std::string& out, const RunContext& run, std::optional<double> v) {
  out += ' ';
  if (v) AppendNumText(out, run, *v);
}

double ReadNumberOrFail(const RunContext& run, std::string_view text) {
  return ReadNumberOrFail(text, Symbol(run));
}

std::string RLZ(const RunContext& run, std::string_view inputText) {
  size_t first = inputText.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = inputText.find_last_not_of(' ');
  std::string text(inputText.substr(first, last - first + 1));
  if (text.front() == '0') return text;
  const std::string symbol(Symbol(run));
  ReplaceRepeatedly(text, " 0" + symbol, " " + symbol);
  ReplaceRepeatedly(text, "-0" + symbol, "-" + symbol);
  return text;
}

void RichTextBoxAdd(RunContext& run, std::string line) {
  if (line == "EOF") {
    Flush(run);
    return;
  }
  std::string& pending = run.s.PendingText;
  const size_t start = pending.size();
  pending += line;
  FinishPendingLine(run, start);
}

void RichTextBoxAddVerbatim(RunContext& run, const std::string& line) {
  run.s.PendingText += line;
  EndPendingLine(run);
}

// Each replacement step is taken only when it can change the line: most
// lines have no comma mark, and the decimal symbol is mostly the point.
void FinishPendingLine(RunContext& run, size_t start) {
  std::string& pending = run.s.PendingText;
  if (RemovesLeadingZeros(run, std::string_view(pending).substr(start))) {
    const std::string_view symbol = Symbol(run);
    if (symbol.size() == 1 && symbol != " " && symbol != "0" && symbol != "-") {
      RemoveLeadingZerosInPlace(pending, start, symbol[0]);
    } else {
      const std::string line = RLZ(run, std::string_view(pending).substr(start));
      pending.resize(start);
      pending += line;
    }
  }
  const std::string& symbol = run.settings.decimalSymbol;
  if (symbol != ".") ReplaceAll(pending, start, symbol, ".");
  ReplaceAll(pending, start, run.settings.commaMark, ",");
  EndPendingLine(run);
}

std::string FindAndReplace(std::string_view findInThisString, std::string_view lookForWhat,
                           std::string_view replaceWithThis) {
  std::string work(findInThisString);
  if (work.empty() || lookForWhat.empty()) return work;
  const size_t initialLength = work.size();
  for (size_t pos = 0; pos < initialLength && pos < work.size(); ++pos) {
    if (work.compare(pos, lookForWhat.size(), lookForWhat) == 0)
      work = work.substr(0, pos) + std::string(replaceWithThis) +
             work.substr(pos + lookForWhat.size());
  }
  return work;
}

}  // namespace quillon
