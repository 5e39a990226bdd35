// Exact rational arithmetic for the roundings of the library's geometry:
// a unit value rounded to 4 decimals is a whole number of 10^-4, a typed
// radius a whole number over a power of ten, so every product and quotient
// the roundings need is a fraction of whole numbers, rounded exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

__extension__ typedef __int128 Wide;

// num / den, den > 0, in lowest terms.
struct Fraction {
  Wide num = 0;
  Wide den = 1;
};

// The exact value of a number text in the form ReadNumber reads ("2.5",
// "-0.25", " 10 "); nothing for another text, or for one of more digits
// than a fraction holds for the roundings (18 significant, 18 decimals).
std::optional<Fraction> ExactDecimal(std::string_view text, std::string_view decimalSymbol);

// a / b in lowest terms; nothing when b is 0 or the result is too large
// for the roundings (numerator or denominator beyond 10^18).
std::optional<Fraction> Quotient(const Fraction& a, const Fraction& b);

// A unit value (a cosine, a sine, a quotient of them) rounded to 4 decimals,
// as a whole number of 10^-4: u4(cos 22.5) = 9239.
long long Unit4(double v);

// num / den rounded to 4 decimals, halves away from zero, as a whole number
// of 10^-4 (den > 0). Exact while num x 10^4 fits; beyond, through long
// double.
long long Round4(Wide num, Wide den);

// A whole number of 10^-4 as the double that stands for it, for the number
// texts (exact to the 15 digits they write).
inline double FromUnits4(long long units) { return static_cast<double>(units) / 1e4; }

}  // namespace quillon
