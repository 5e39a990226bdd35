#include "generation/bodies/reference_lines.h"

namespace quillon {
namespace {

// Collapses each pair of blanks into one, in one pass from the left, so three
// blanks in a row become two.
std::string CollapseBlankPairs(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return out;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string MakeCLineRef(const std::string& conditionalLine) {
  const std::string line = CollapseBlankPairs(TrimBlanks(conditionalLine));
  // The 8th blank follows the line type, the colour and the two end points.
  size_t blank = std::string::npos;
  for (int n = 0; n < 8; ++n) {
    blank = line.find(' ', blank + 1);
    if (blank == std::string::npos) return {};  // no control points to join
  }
  return "2 4 " + line.substr(blank + 1) + "\r\n";
}

// Builds the new text in one pass and replaces the box's text once: a large
// torus has hundreds of thousands of conditional lines, and inserting them
// one by one (each insertion a change that rewrites the preview files) would
// take minutes. The lines land exactly where one-by-one insertion puts them.
std::optional<std::string> WithCLinesRef(const std::string& text) {
  std::string result;
  size_t copied = 0;
  // A conditional line is found by the line break before it, so the search
  // resumes at each conditional line's own break and finds the next one
  // directly below it.
  for (size_t from = 0; from + 1 < text.size();) {
    const size_t breakBefore = text.find("\r\n5 ", from);
    if (breakBefore == std::string::npos) break;
    const size_t start = breakBefore + 2;
    const size_t end = text.find("\r\n", start);
    // A conditional line that ends the text has no place below it.
    if (end == std::string::npos) break;
    if (result.empty()) result.reserve(text.size() + text.size() / 2);
    result.append(text, copied, end + 2 - copied);
    result += MakeCLineRef(text.substr(start, end - start));
    copied = end + 2;
    from = end;
  }
  if (copied == 0) return std::nullopt;
  result.append(text, copied, std::string::npos);
  return result;
}

}  // namespace quillon
