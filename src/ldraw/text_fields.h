// Splitting LDraw text into lines and blank-separated fields, and reading
// numbers from fields without the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon::ldraw {

// Larger numbers are no LDraw geometry, and their squares would overflow a float.
inline constexpr double kMaxCoordinate = 1e9;

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Calls f(line, lineNumber) for every line, numbered from `first`. A line
// ends at LF, CR LF or a CR alone (as old Mac editors left them).
template <typename F>
void ForEachLine(std::string_view text, F&& f, int first = 1) {
  int number = first - 1;
  size_t start = 0;
  while (start < text.size()) {
    // A plain loop: find_first_of looks for each byte in the set, a call a byte.
    size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    f(text.substr(start, end - start), ++number);
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
      ++start;
  }
}

std::vector<std::string_view> SplitFields(std::string_view line);

// The next blank-separated field from `pos` (advanced past it); empty at the end.
std::string_view NextField(std::string_view line, size_t& pos);
// The rest of the line after `pos`, without leading and trailing blanks.
std::string_view RestOfLine(std::string_view line, size_t pos);

std::optional<int> WholeField(std::string_view field);
// A colour code: decimal, or 0x hexadecimal for direct colours.
std::optional<int64_t> ColourField(std::string_view field);
// A decimal number as files write it, read exactly as from_chars reads it
// (nan, inf and exponents too).
std::optional<double> DecimalField(std::string_view field);
// A coordinate or matrix entry: finite and within +-kMaxCoordinate. Set
// into `v` (the reader's loop, where an optional would cost a stall a number).
bool CoordinateField(std::string_view field, double& v);
inline std::optional<double> CoordinateField(std::string_view field) {
  double v = 0;
  if (!CoordinateField(field, v)) return std::nullopt;
  return v;
}
// The same as the model keeps it.
std::optional<float> NumberField(std::string_view field);

}  // namespace quillon::ldraw
