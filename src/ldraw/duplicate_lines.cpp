#include "ldraw/duplicate_lines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "ldraw/check_codes.h"

namespace quillon::ldraw {
namespace {

using Point = std::array<double, 3>;

// The line in a form equal for equal lines: its points sorted, as bytes.
std::string Key(const DrawingLine& line) {
  const int count = line.type == 1 ? 0 : line.type == 2 || line.type == 5 ? 2 : line.type;
  std::array<Point, 4> points{};
  for (int i = 0; i < count; ++i) points[i] = {line.v[i * 3], line.v[i * 3 + 1], line.v[i * 3 + 2]};
  // At most four: an insertion sort (std::sort's bounds confuse g++ 12 here).
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && points[j] < points[j - 1]; --j) std::swap(points[j], points[j - 1]);
  std::string key;
  key.reserve(13 * sizeof(double) + line.name.size() + 1);
  const auto append = [&](const void* bytes, size_t n) {
    key.append(static_cast<const char*>(bytes), n);
  };
  key += static_cast<char>(line.type);
  append(&line.colour, sizeof line.colour);
  if (line.type == 1) {
    append(line.v.data(), 12 * sizeof(double));
    // File names compare without regard to case or to the kind of slash.
    for (char c : line.name)
      key += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  } else {
    append(points.data(), static_cast<size_t>(count) * sizeof(Point));
  }
  return key;
}

std::string KeyOf(std::string_view text) { return Key(*ReadDrawingLine(text)); }

}  // namespace

void DuplicateLines::Add(const DrawingLine& line, std::string_view text, int number) {
  seen_.push_back({std::hash<std::string>{}(Key(line)), number, text});
}

void DuplicateLines::Finish(Findings& findings) {
  std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.number < b.number;
  });
  std::vector<std::pair<int, int>> twice;  // a line and the first it repeats
  for (size_t start = 0; start < seen_.size();) {
    size_t end = start + 1;
    while (end < seen_.size() && seen_[end].hash == seen_[start].hash) ++end;
    // Lines of one hash, in file order: each is compared with those before it.
    std::map<std::string, int> firsts;
    for (size_t i = start; i < end && end - start > 1; ++i) {
      const auto [first, added] = firsts.try_emplace(KeyOf(seen_[i].text), seen_[i].number);
      if (!added) twice.emplace_back(seen_[i].number, first->second);
    }
    start = end;
  }
  seen_.clear();
  // In line order, so that a file's first findings are the ones kept.
  std::sort(twice.begin(), twice.end());
  for (const auto& [line, first] : twice)
    findings.Add(line, Check::DuplicateLine,
                 "same as line " + std::to_string(findings.FileLine(first)));
}

}  // namespace quillon::ldraw
