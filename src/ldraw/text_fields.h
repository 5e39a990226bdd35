// Splitting LDraw text into lines and blank-separated fields, and reading
// numbers from fields without the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon::ldraw {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Calls f(line, lineNumber) for every line (LF or CR LF; the CR is dropped),
// numbered from 1.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line, ++number);
    start = end + 1;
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
std::optional<float> NumberField(std::string_view field);
std::optional<double> PreciseNumberField(std::string_view field);

}  // namespace quillon::ldraw
