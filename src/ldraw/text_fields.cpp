#include "ldraw/text_fields.h"

#include <charconv>
#include <cmath>

namespace quillon::ldraw {
namespace {

template <typename T>
std::optional<T> Parse(std::string_view field, int base = 10) {
  T v{};
  const char* begin = field.data();
  const char* end = begin + field.size();
  if (begin != end && *begin == '+') ++begin;
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>)
    r = std::from_chars(begin, end, v);
  else
    r = std::from_chars(begin, end, v, base);
  if (field.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

// The plain decimals files hold ("-0.9239", "1", ".5") as a whole number of
// at most 15 digits over an exact power of ten: one division, rounded as
// from_chars rounds, at a multiple of its speed. Anything else (an exponent,
// more digits, nan, inf) goes through from_chars.
bool DecimalInto(std::string_view field, double& out) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = field.data();
  const char* end = p + field.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; p != end; ++p) {
    if (*p >= '0' && *p <= '9') {
      whole = whole * 10 + static_cast<uint64_t>(*p - '0');
      ++digits;
      decimals += point;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (p != end || digits > 15) {
    const std::optional<double> v = Parse<double>(field);
    if (v) out = *v;
    return v.has_value();
  }
  if (digits == 0) return false;
  const double v = static_cast<double>(whole) / kPowers[decimals];
  out = negative ? -v : v;
  return true;
}

}  // namespace

std::string_view NextField(std::string_view line, size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

std::string_view RestOfLine(std::string_view line, size_t pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  size_t end = line.size();
  while (end > pos && IsBlank(line[end - 1])) --end;
  return line.substr(pos, end - pos);
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  for (std::string_view f = NextField(line, pos); !f.empty(); f = NextField(line, pos))
    fields.push_back(f);
  return fields;
}

std::optional<int> WholeField(std::string_view field) { return Parse<int>(field); }

std::optional<int64_t> ColourField(std::string_view field) {
  if (field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X'))
    return Parse<int64_t>(field.substr(2), 16);
  return Parse<int64_t>(field);
}

std::optional<double> DecimalField(std::string_view field) {
  double v = 0;
  if (!DecimalInto(field, v)) return std::nullopt;
  return v;
}

bool CoordinateField(std::string_view field, double& v) {
  // nan fails both comparisons.
  return DecimalInto(field, v) && v >= -kMaxCoordinate && v <= kMaxCoordinate;
}

std::optional<float> NumberField(std::string_view field) {
  const std::optional<double> v = CoordinateField(field);
  if (!v) return std::nullopt;
  return static_cast<float>(*v);
}

}  // namespace quillon::ldraw
