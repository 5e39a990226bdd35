#include "ldraw/checked_lines.h"

#include <algorithm>
#include <cmath>

#include "ldraw/limits.h"
#include "ldraw/text_fields.h"

namespace quillon::ldraw {

DrawingLine DrawingLineOf(const LdrawLine& line, const double* numbers) {
  DrawingLine d;
  d.type = line.type;
  d.colour = line.colour;
  for (int i = 0; i < NumbersOfType(d.type); ++i) d.v[i] = numbers[i] + 0.0;  // -0 as 0
  if (d.type == 1) d.name = line.rest;
  d.text = line.text;
  return d;
}

std::optional<DrawingLine> ReadDrawingLine(std::string_view text) {
  std::vector<double> numbers;
  const LdrawLine line = ReadLdrawLine(text, 0, numbers);
  if (line.kind != LineKind::Drawing) return std::nullopt;
  return DrawingLineOf(line, numbers.data());
}

namespace {

__extension__ typedef __int128 Wide;
constexpr int kMostDecimals = 18;

// A plain decimal ("-12.5", ".0001", "3") in units of 1e-18; nothing for
// any other form (an exponent) or more decimals than that.
std::optional<Wide> Units(std::string_view field) {
  size_t i = 0;
  const bool negative = !field.empty() && field[0] == '-';
  if (!field.empty() && (field[0] == '-' || field[0] == '+')) ++i;
  Wide v = 0;
  int decimals = -1;  // -1 before the point
  bool digit = false;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (decimals >= kMostDecimals) return std::nullopt;
      if (decimals >= 0) ++decimals;
      if (v > Wide(1) << 100) return std::nullopt;
      v = v * 10 + (c - '0');
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  for (int d = std::max(decimals, 0); d < kMostDecimals; ++d) v *= 10;
  return negative ? -v : v;
}

Wide PowerOfTen(int n) {
  Wide p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

bool CloserThan(const DrawingLine& line, int i, int j, int decimalsOfDistance) {
  // Far from the bound either way, the doubles tell (numbers within 1e9
  // are off by less than 1e-7 in them); near it, the decimals do.
  const double bound = std::pow(10.0, -decimalsOfDistance);
  double squares = 0;
  for (int k = 0; k < 3; ++k) {
    const double d = line.v[3 * i + k] - line.v[3 * j + k];
    squares += d * d;
  }
  if (squares > bound * bound * 1.0201) return false;
  if (squares < bound * bound * 0.9801) return true;
  const std::vector<std::string_view> fields = SplitFields(line.text);  // type, colour, the numbers
  return CloserThan(fields.data() + 2 + 3 * i, fields.data() + 2 + 3 * j, decimalsOfDistance);
}

bool CloserThan(const std::string_view* a, const std::string_view* b, int decimalsOfDistance) {
  const Wide limit = PowerOfTen(kMostDecimals - decimalsOfDistance);
  Wide sum = 0;
  for (int i = 0; i < 3; ++i) {
    const std::optional<Wide> x = Units(a[i]), y = Units(b[i]);
    if (!x || !y) {
      // As doubles: an exponent is no way a part is written.
      double squares = 0;
      for (int k = 0; k < 3; ++k) {
        const double d = DecimalField(a[k]).value_or(0) - DecimalField(b[k]).value_or(0);
        squares += d * d;
      }
      return std::sqrt(squares) < std::pow(10.0, -decimalsOfDistance);
    }
    const Wide d = *x > *y ? *x - *y : *y - *x;
    if (d >= limit) return false;
    sum += d * d;  // below 3 * limit^2: no overflow for limit <= 1e18
  }
  return sum < limit * limit;
}

void Findings::Add(int line, Severity severity, const char* code, std::string message) {
  static const CodeSelection kDefault;
  if (!(file_.selection ? *file_.selection : kDefault).Wants(code)) return;
  if (perCode_[code]++ >= kMaxDiagnosticsPerFile) {
    ++omitted_.count;
    omitted_.errors += severity == Severity::Error;
    return;
  }
  found_.push_back({file_.shownName, FileLine(line), severity, code, std::move(message)});
}

Diagnostics Findings::Take() {
  std::stable_sort(found_.begin(), found_.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return std::move(found_);
}

}  // namespace quillon::ldraw
