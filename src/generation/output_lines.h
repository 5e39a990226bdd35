// Rounded coordinates, their texts, and the one road by which lines reach the
// output box: RichTextBoxAdd with its pending buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "shell/form1.h"

namespace quillon {

// A multiplier handed to RRC and RRS: a number, or a text that is read as a
// number in the locale's form (callers pass the size text directly).
struct Multiplier {
  Multiplier(double v) : value(v) {}
  Multiplier(std::string text) : value(std::move(text)) {}
  Multiplier(const char* text) : value(std::string(text)) {}
  std::variant<double, std::string> value;
};

// Multiplier x cosine (RRC) or sine (RRS) of an angle in degrees, the unit
// value rounded to `digits` decimals before the multiplication and the
// product rounded again. No value after a captured failure.
std::optional<double> RRC(Form1& form, float angleInDegrees, const Multiplier& multiplier,
                          int16_t digits = 4);
std::optional<double> RRS(Form1& form, float angleInDegrees, const Multiplier& multiplier,
                          int16_t digits = 4);

// The number text with the decimal symbol of the settings.
std::string NumText(const Form1& form, double v);

// One blank and the number text; a lone blank for a missing value.
std::string CoordText(const Form1& form, std::optional<double> v);

// Reads a text as a number in the locale's form; a text that is not a number
// is a run-time error.
double ReadNumberOrFail(const Form1& form, std::string_view text);

// Leading-zero removal of decimal fractions (" 0.5" to " .5", "-0.5" to "-.5").
std::string RLZ(const Form1& form, std::string_view inputText);

// Appends one line to the output: leading-zero removal when chosen, the
// locale's decimal symbol to ".", the comma mark to ",", then buffering.
// The line "EOF" flushes everything pending followed by one empty line.
void RichTextBoxAdd(Form1& form, std::string line);

// Appends a line exactly as given (text the user typed, such as the author),
// through the same buffer but without any replacement.
void RichTextBoxAddVerbatim(Form1& form, const std::string& line);

// Text replacement with the scanning rule of the old text helpers: positions
// up to the initial length are visited once, left to right.
std::string FindAndReplace(std::string_view findInThisString, std::string_view lookForWhat,
                           std::string_view replaceWithThis);

inline constexpr size_t kPendingLimit = 30000;

}  // namespace quillon
