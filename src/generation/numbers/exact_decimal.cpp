#include "generation/numbers/exact_decimal.h"

#include <cmath>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

constexpr Wide kLimit = static_cast<Wide>(1000000000000000000LL);  // 10^18

Wide Gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Fraction Reduced(Wide num, Wide den) {
  if (den < 0) num = -num, den = -den;
  const Wide g = Gcd(num, den);
  if (g > 1) num /= g, den /= g;
  return {num, den};
}

bool Small(Wide v) { return v < kLimit && v > -kLimit; }

}  // namespace

std::optional<Fraction> ExactDecimal(std::string_view text, std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  bool negative = false;
  text = UnsignedPart(text, negative);
  Wide num = 0, den = 1;
  bool seenSymbol = false;
  int digits = 0, significant = 0, decimals = 0;
  while (!text.empty()) {
    if (text.substr(0, symbol.size()) == symbol) {
      if (seenSymbol) return std::nullopt;
      seenSymbol = true;
      text.remove_prefix(symbol.size());
      continue;
    }
    const char c = text.front();
    if (c < '0' || c > '9') return std::nullopt;
    ++digits;
    if (num != 0 || c != '0') ++significant;
    if (seenSymbol) ++decimals, den *= 10;
    num = num * 10 + (c - '0');
    text.remove_prefix(1);
    if (significant > 18 || decimals > 18) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return Reduced(negative ? -num : num, den);
}

std::optional<Fraction> Quotient(const Fraction& a, const Fraction& b) {
  if (b.num == 0) return std::nullopt;
  const Fraction q = Reduced(a.num * b.den, a.den * b.num);
  if (!Small(q.num) || !Small(q.den)) return std::nullopt;
  return q;
}

long long Unit4(double v) { return std::llround(RoundHalfEven(v, 4) * 1e4); }

long long Round4(Wide num, Wide den) {
  Wide scaled = 0;
  if (__builtin_mul_overflow(num, static_cast<Wide>(10000), &scaled)) {
    const long double v = static_cast<long double>(num) / static_cast<long double>(den);
    return static_cast<long long>(std::round(v * 1e4L));
  }
  Wide q = scaled / den, rem = scaled % den;  // truncated towards zero
  if (rem < 0) rem = -rem;
  if (2 * rem >= den) q += scaled < 0 ? -1 : 1;
  return static_cast<long long>(q);
}

}  // namespace quillon
