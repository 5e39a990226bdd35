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

namespace detail {
double RoundHalfEvenExactly(double v, int digits);
bool RoundsFast(double v, int digits, double& result);
}  // namespace detail

// Rounds v to `digits` decimal places (0 gives a whole number), halves to even.
// Inline for the common case; a value near a half takes the exact path.
inline double RoundHalfEven(double v, int digits) {
  double fast = 0;
  if (detail::RoundsFast(v, digits, fast)) return fast;
  return detail::RoundHalfEvenExactly(v, digits);
}

// Rounds v to a whole number, halves to even.
inline double RoundWhole(double v) { return RoundHalfEven(v, 0); }

// The general number text: at most 15 significant digits, no trailing zeros,
// no exponent, no thousands separator, "0" for zero and for negative zero.
std::string NumberText(double v, std::string_view decimalSymbol);

// NumberText appended to `out`, without a string of its own.
void AppendNumberText(std::string& out, double v, std::string_view decimalSymbol);

// The number text of the common values, written at `out`, which has room for
// kShortNumberRoom bytes: its end, or null for a value that only
// AppendNumberText writes (one of more than four decimals, of 10^5 or more,
// not finite, or a decimal symbol longer than kShortSymbolMost bytes).
inline constexpr size_t kShortSymbolMost = 8;
inline constexpr size_t kShortNumberRoom = 1 + 5 + kShortSymbolMost + 4;
char* WriteShortNumberText(char* out, double v, std::string_view decimalSymbol);

// Reads a number in the locale's form: optional blanks around, an optional
// sign, digits with at most one decimal symbol and at least one digit.
std::optional<double> ReadNumber(std::string_view text, std::string_view decimalSymbol);
// A typed number's text without the blanks around it and its sign;
// `negative` says whether the sign was a minus.
std::string_view UnsignedPart(std::string_view text, bool& negative);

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

namespace detail {

// When the scaled value is clearly away from a half, rounding the double and
// rounding its 15-digit text agree. False when the exact path must decide
// (and for zero, which the exact path returns as it is, and the non-finite).
inline bool RoundsFast(double v, int digits, double& result) {
  constexpr double kScales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (v == 0 || digits < 0 || digits > 8) return false;
  const double scale = kScales[digits];
  const double x = v * scale;
  if (!(x < 1e9 && x > -1e9)) return false;  // also NaN
  // floor(x), without the library call: truncation is exact below 2^63.
  double below = static_cast<double>(static_cast<long long>(x));
  if (below > x) below -= 1;
  const double frac = x - below;
  const double fromHalf = frac - 0.5;
  if (fromHalf <= 1e-4 && fromHalf >= -1e-4) return false;
  result = (frac > 0.5 ? below + 1 : below) / scale;
  if (result == 0 && v < 0) result = -0.0;
  return true;
}

}  // namespace detail
}  // namespace quillon
