#include "generation/output_lines.h"

#include <cmath>

#include "generation/error_capture.h"
#include "generation/number_text.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

std::string_view Symbol(const Form1& form) {
  return EffectiveDecimalSymbol(form.DecimalSymbol.Text());
}

double MultiplierValue(const Form1& form, const Multiplier& m) {
  if (const double* v = std::get_if<double>(&m.value)) return *v;
  return ReadNumberOrFail(form, std::get<std::string>(m.value));
}

std::string MultiplierText(const Form1& form, const Multiplier& m) {
  if (const double* v = std::get_if<double>(&m.value)) return NumText(form, *v);
  return std::get<std::string>(m.value);
}

template <class Trig>
std::optional<double> RoundedTrig(Form1& form, const char* name, Trig trig, float angle,
                                  const Multiplier& multiplier, int16_t digits) {
  std::optional<double> result;
  auto message = [&] {
    return std::string("Error in ") + name + " Function, Angle[" +
           NumText(form, static_cast<double>(angle)) + "] Multiplier:[" +
           MultiplierText(form, multiplier) + "] NumberOfDigits:[" + IntText(digits) + "]";
  };
  CaptureWith(form, message, [&] {
    const double radians = (form.State.Pi / 180.0) * static_cast<double>(angle);
    const double unit = RoundHalfEven(trig(radians), digits);
    result = RoundHalfEven(unit * MultiplierValue(form, multiplier), digits);
  });
  return result;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Replaces the first occurrence of `what` again and again, searching from
// the start each time, until none is left.
void ReplaceRepeatedly(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what))
    text.replace(at, what.size(), with);
}

void AppendPending(Form1& form, const std::string& line) {
  std::string& pending = form.State.PendingText;
  if (line.size() + pending.size() <= kPendingLimit) {
    pending += line;
    pending += "\r\n";
    return;
  }
  pending += line;
  pending += "\r\n";
  form.RichTextBox.Append(pending);
  pending.clear();
}

void Flush(Form1& form) {
  std::string& pending = form.State.PendingText;
  pending += "\r\n";
  form.RichTextBox.Append(pending);
  pending.clear();
}

}  // namespace

std::optional<double> RRC(Form1& form, float angle, const Multiplier& multiplier, int16_t digits) {
  return RoundedTrig(form, "RRCos", [](double x) { return std::cos(x); }, angle, multiplier,
                     digits);
}

std::optional<double> RRS(Form1& form, float angle, const Multiplier& multiplier, int16_t digits) {
  return RoundedTrig(form, "RRSin", [](double x) { return std::sin(x); }, angle, multiplier,
                     digits);
}

std::string NumText(const Form1& form, double v) { return NumberText(v, Symbol(form)); }

std::string CoordText(const Form1& form, std::optional<double> v) {
  return v ? " " + NumText(form, *v) : std::string(" ");
}

double ReadNumberOrFail(const Form1& form, std::string_view text) {
  std::optional<double> v = ReadNumber(text, Symbol(form));
  if (!v) throw RunTimeError("Type mismatch");
  return *v;
}

std::string RLZ(const Form1& form, std::string_view inputText) {
  size_t first = inputText.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = inputText.find_last_not_of(' ');
  std::string text(inputText.substr(first, last - first + 1));
  if (text.front() == '0') return text;
  const std::string symbol(Symbol(form));
  ReplaceRepeatedly(text, " 0" + symbol, " " + symbol);
  ReplaceRepeatedly(text, "-0" + symbol, "-" + symbol);
  return text;
}

void RichTextBoxAdd(Form1& form, std::string line) {
  if (line == "EOF") {
    Flush(form);
    return;
  }
  if (form.mnuRLZ.Checked && !line.empty() && line.front() != '0') line = RLZ(form, line);
  const std::string& symbol = form.DecimalSymbol.Text();
  if (symbol != ".") ReplaceAll(line, symbol, ".");
  ReplaceAll(line, form.State.CommaMark, ",");
  AppendPending(form, line);
}

void RichTextBoxAddVerbatim(Form1& form, const std::string& line) { AppendPending(form, line); }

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
