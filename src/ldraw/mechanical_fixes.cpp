#include "ldraw/mechanical_fixes.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "ldraw/checked_lines.h"
#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

struct Line {
  std::string_view text, end;  // the line and its line break ("", "\n", "\r\n" or "\r")
};

std::vector<Line> Lines(std::string_view t) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < t.size()) {
    size_t end = start;
    while (end < t.size() && t[end] != '\n' && t[end] != '\r') ++end;
    size_t next = end;
    if (next < t.size())
      next += t[next] == '\r' && next + 1 < t.size() && t[next + 1] == '\n' ? 2 : 1;
    lines.push_back({t.substr(start, end - start), t.substr(end, next - end)});
    start = next;
  }
  return lines;
}

using Corner = std::array<std::string_view, 3>;

// "TYPE COLOUR x y z ..." from fields as the file writes them.
std::string Written(char type, std::string_view colour, const std::vector<Corner>& corners) {
  std::string line(1, type);
  (line += ' ') += colour;
  for (const Corner& c : corners)
    for (std::string_view v : c) (line += ' ') += v;
  return line;
}

struct P {
  double x, y, z;
};
P Minus(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P Cross(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Whether corners in this order make a quad whose two diagonals each
// separate the other two corners (convex, not crossed).
bool Convex(const std::array<P, 4>& p) {
  for (int i = 0; i < 2; ++i) {
    const P d = Minus(p[i + 2], p[i]);
    if (Dot(Cross(d, Minus(p[i + 1], p[i])), Cross(d, Minus(p[(i + 3) % 4], p[i]))) >= 0)
      return false;
  }
  return true;
}

// What replaces a line for a finding's code: nothing (removed), other
// lines, or the line as it was when the code has no mechanical fix.
std::optional<std::vector<std::string>> Fix(std::string_view line, const std::string& code) {
  if (code == "duplicate-line" || code == "degenerate-triangle" || code == "degenerate-line")
    return std::vector<std::string>{};
  if (code != "bowtie-quad" && code != "nonplanar-quad") return std::nullopt;
  const std::optional<DrawingLine> d = ReadDrawingLine(line);
  if (!d || d->type != 4) return std::nullopt;
  const std::vector<std::string_view> f =
      SplitFields(line);  // 4, the colour, the corners as written
  const std::string_view colour = f[1];
  std::vector<Corner> c(4);
  std::array<P, 4> p{};
  for (int i = 0; i < 4; ++i) {
    c[i] = {f[2 + 3 * i], f[3 + 3 * i], f[4 + 3 * i]};
    p[i] = {d->v[3 * i], d->v[3 * i + 1], d->v[3 * i + 2]};
  }
  if (code == "nonplanar-quad")  // along the diagonal from corner 1, the winding kept
    return std::vector<std::string>{Written('3', colour, {c[0], c[1], c[2]}),
                                    Written('3', colour, {c[0], c[2], c[3]})};
  // A bow-tie: the first of the orders 1 2 4 3 and 1 3 2 4 that is a proper
  // quad (a crossed quad has no winding to keep).
  for (const std::array<int, 4> order :
       {std::array<int, 4>{0, 1, 3, 2}, std::array<int, 4>{0, 2, 1, 3}}) {
    const std::array<P, 4> q = {p[order[0]], p[order[1]], p[order[2]], p[order[3]]};
    if (Convex(q))
      return std::vector<std::string>{
          Written('4', colour, {c[order[0]], c[order[1]], c[order[2]], c[order[3]]})};
  }
  return std::nullopt;
}

// A unified diff of `old` lines against their replacements, three lines of
// context around each change.
std::string Diff(const std::vector<Line>& lines,
                 const std::map<size_t, std::vector<std::string>>& changes,
                 const std::string& name) {
  const auto shown = [](std::string_view text, std::string_view end) {
    return std::string(text) + (end == "\r\n" ? "\r\n"
                                : end.empty() ? "\n\\ No newline at end of file\n"
                                              : "\n");
  };
  std::string diff = "--- " + name + "\n+++ " + name + "\n";
  constexpr size_t kContext = 3;
  long shift = 0;  // new line numbers minus old ones, before the hunk
  for (auto it = changes.begin(); it != changes.end();) {
    // A hunk: changes whose contexts touch.
    const size_t first = it->first >= kContext ? it->first - kContext : 0;
    auto last = it;
    for (auto next = std::next(it);
         next != changes.end() && next->first <= last->first + 2 * kContext + 1; ++next)
      last = next;
    const size_t end = std::min(lines.size(), last->first + kContext + 1);
    std::string body;
    size_t oldCount = 0, newCount = 0;
    for (size_t i = first; i < end; ++i) {
      const auto change = changes.find(i);
      if (change == changes.end()) {
        body += " " + shown(lines[i].text, lines[i].end);
        ++oldCount, ++newCount;
        continue;
      }
      body += "-" + shown(lines[i].text, lines[i].end);
      ++oldCount;
      for (const std::string& added : change->second) {
        body += "+" + shown(added, lines[i].end);
        ++newCount;
      }
    }
    const long newFirst = static_cast<long>(first) + shift;
    diff += "@@ -" + std::to_string(oldCount ? first + 1 : first) + "," + std::to_string(oldCount) +
            " +" + std::to_string(newCount ? newFirst + 1 : newFirst) + "," +
            std::to_string(newCount) + " @@\n" + body;
    shift += static_cast<long>(newCount) - static_cast<long>(oldCount);
    it = std::next(last);
  }
  return diff;
}

}  // namespace

FixedText FixMechanically(std::string_view text, const Diagnostics& findings,
                          const std::string& shown, const std::string& name) {
  const std::vector<Line> lines = Lines(text);
  std::map<size_t, std::vector<std::string>> changes;  // 0-based line -> what replaces it
  for (const Diagnostic& d : findings) {
    if (d.file != shown || d.line <= 0 || static_cast<size_t>(d.line) > lines.size()) continue;
    const size_t i = static_cast<size_t>(d.line) - 1;
    if (changes.count(i)) continue;
    if (std::optional<std::vector<std::string>> fix = Fix(lines[i].text, d.code))
      changes.emplace(i, std::move(*fix));
  }
  FixedText r;
  if (changes.empty()) {
    r.text = std::string(text);
    return r;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto change = changes.find(i);
    if (change == changes.end()) {
      (r.text += lines[i].text) += lines[i].end;
      continue;
    }
    // A replacement keeps the line's own break (a last line without one gets none).
    const std::string_view between = lines[i].end.empty() ? std::string_view("\n") : lines[i].end;
    for (size_t k = 0; k < change->second.size(); ++k)
      (r.text += change->second[k]) += k + 1 < change->second.size() ? between : lines[i].end;
  }
  r.fixes = changes.size();
  r.diff = Diff(lines, changes, name);
  return r;
}

}  // namespace quillon::ldraw
