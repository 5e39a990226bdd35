// Number text and number reading for everything the generator writes.
//
// Rounding works on the decimal value of a number's 15-significant-digit text,
// halves to even, so that a decimal tie such as 0.35355 is treated as a tie even
// though its double lies a hair below it. Nothing here depends on the C locale:
// the decimal symbol is always handed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Rounds v to `digits` decimal places (0 gives a whole number), halves to even.
double RoundHalfEven(double v, int digits);

// Rounds v to a whole number, halves to even.
double RoundWhole(double v);

// The general number text: at most 15 significant digits, no trailing zeros,
// no exponent, no thousands separator, "0" for zero and for negative zero.
std::string NumberText(double v, std::string_view decimalSymbol);

// Reads a number in the locale's form: optional blanks around, an optional
// sign, digits with at most one decimal symbol and at least one digit.
std::optional<double> ReadNumber(std::string_view text, std::string_view decimalSymbol);

// ReadNumber for a text that must be a number: any other text is a
// run-time error ("Type mismatch").
double ReadNumberOrFail(std::string_view text, std::string_view decimalSymbol);

// The decimal symbol that formatting and reading use: an empty setting
// falls back to the point.
std::string_view EffectiveDecimalSymbol(std::string_view setting);

// The decimal symbol in the locale's text of 0.25 ("0.25" gives ".", "0,25"
// gives ","): the text between "0" and "25", so a symbol of several bytes
// stays whole.
std::string LocaleDecimalSymbol(std::string_view quarterText);

// Whole number as plain decimal text.
std::string IntText(long long v);

// Converts to a 16-bit integer, rounding halves to even; a value outside the
// 16-bit range is a run-time error ("Overflow").
int16_t CInt16(double v);

}  // namespace quillon
