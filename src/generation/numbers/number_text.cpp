#include "generation/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

// A finite, non-zero double as its 15 significant digits: value =
// d0.d1d2...d14 x 10^exponent.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // exactly 15 characters
  int exponent = 0;
};

DecimalDigits ToDigits(double v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  DecimalDigits d;
  if (text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  return d;
}

double FromDigits(bool negative, std::string_view digits, int exponentOfLastDigit) {
  std::string text = negative ? "-" : "";
  text.append(digits);
  text += 'e';
  text += std::to_string(exponentOfLastDigit);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// Adds one to a string of decimal digits; may grow it by one digit.
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

double detail::RoundHalfEvenExactly(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return v;
  DecimalDigits d = ToDigits(v);
  // Number of significant digits that lie at or above the 10^-digits place.
  const int keep = d.exponent + digits + 1;
  if (keep >= 15) return v;
  if (keep < 0) return d.negative ? -0.0 : 0.0;
  std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
  const std::string rest = d.digits.substr(static_cast<size_t>(keep));
  const std::string half = "5" + std::string(rest.size() - 1, '0');
  const int cmp = rest.compare(half);
  const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
  if (cmp > 0 || (cmp == 0 && lastOdd)) Increment(kept);
  if (kept.empty()) return d.negative ? -0.0 : 0.0;
  return FromDigits(d.negative, kept, -digits);
}

// Values that are exactly the double of a multiple of 0.0001 below 10^5 are
// what nearly every coordinate is. The nearest whole number of v x 10^4 is
// the only candidate; how a half would round does not matter, as a value
// near a half is no such double.
char* WriteShortNumberText(char* out, double v, std::string_view decimalSymbol) {
  if (v == 0) {
    *out = '0';  // negative zero is written as plain zero
    return out + 1;
  }
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  if (!(v < 1e5 && v > -1e5) || symbol.size() > kShortSymbolMost) return nullptr;
  const double x = v * 1e4;
  const long long rounded = static_cast<long long>(x < 0 ? x - 0.5 : x + 0.5);
  if (static_cast<double>(rounded) / 1e4 != v) return nullptr;
  if (rounded < 0) *out++ = '-';
  const auto n = static_cast<unsigned>(rounded < 0 ? -rounded : rounded);
  // The whole part has at most five digits: made right to left, then moved.
  char whole[8];
  char* first = whole + sizeof whole;
  for (unsigned w = n / 10000;; w /= 10) {
    *--first = static_cast<char>('0' + w % 10);
    if (w < 10) break;
  }
  const auto wholeSize = static_cast<size_t>(whole + sizeof whole - first);
  std::memcpy(out, first, wholeSize);
  out += wholeSize;
  unsigned frac = n % 10000;
  if (frac == 0) return out;
  int size = 4;
  while (frac % 10 == 0) {
    frac /= 10;
    --size;
  }
  std::memcpy(out, symbol.data(), symbol.size());
  out += symbol.size();
  for (int i = size - 1; i >= 0; --i, frac /= 10) out[i] = static_cast<char>('0' + frac % 10);
  return out + size;
}

std::string NumberText(double v, std::string_view decimalSymbol) {
  std::string text;
  AppendNumberText(text, v, decimalSymbol);
  return text;
}

void AppendNumberText(std::string& out, double v, std::string_view decimalSymbol) {
  if (v == 0) {
    out += '0';  // negative zero is written as plain zero
    return;
  }
  if (!std::isfinite(v)) {
    out += std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    return;
  }
  char text[kShortNumberRoom];
  if (const char* end = WriteShortNumberText(text, v, decimalSymbol)) {
    out.append(text, static_cast<size_t>(end - text));
    return;
  }
  DecimalDigits d = ToDigits(v);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string intPart, fracPart;
  if (d.exponent >= 0) {
    const size_t intLen = static_cast<size_t>(d.exponent) + 1;
    if (digits.size() <= intLen) {
      intPart = digits + std::string(intLen - digits.size(), '0');
    } else {
      intPart = digits.substr(0, intLen);
      fracPart = digits.substr(intLen);
    }
  } else {
    intPart = "0";
    fracPart = std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
  }
  if (d.negative) out += '-';
  out += intPart;
  if (!fracPart.empty()) {
    out.append(EffectiveDecimalSymbol(decimalSymbol));
    out += fracPart;
  }
}

std::string_view UnsignedPart(std::string_view text, bool& negative) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return text;
}

std::optional<double> ReadNumber(std::string_view text, std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  bool negative = false;
  text = UnsignedPart(text, negative);
  std::string plain;
  bool seenSymbol = false;
  int digitCount = 0;
  while (!text.empty()) {
    if (text.substr(0, symbol.size()) == symbol) {
      if (seenSymbol) return std::nullopt;
      seenSymbol = true;
      plain += '.';
      text.remove_prefix(symbol.size());
    } else if (text.front() >= '0' && text.front() <= '9') {
      plain += text.front();
      ++digitCount;
      text.remove_prefix(1);
    } else {
      return std::nullopt;
    }
  }
  if (digitCount == 0) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

double ReadNumberOrFail(std::string_view text, std::string_view decimalSymbol) {
  const std::optional<double> v = ReadNumber(text, decimalSymbol);
  if (!v) throw RunTimeError("Type mismatch");
  return *v;
}

std::string_view EffectiveDecimalSymbol(std::string_view setting) {
  return setting.empty() ? std::string_view(".") : setting;
}

std::string IntText(long long v) { return std::to_string(v); }

int16_t CInt16(double v) {
  const double whole = RoundWhole(v);
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw RunTimeError("Overflow");
  return static_cast<int16_t>(whole);
}

std::string LocaleDecimalSymbol(std::string_view quarter) {
  if (quarter.size() > 3 && quarter.front() == '0' && quarter.ends_with("25"))
    return std::string(quarter.substr(1, quarter.size() - 3));
  return quarter.size() >= 2 ? std::string(quarter.substr(1, 1)) : ".";
}

}  // namespace quillon
