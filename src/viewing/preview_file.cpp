/*
 * Recognises a zoom file by its name, reads from its text which file it places and at what scale,
 * splits the output text of a preview file from the marker lines at its end, and derives a library
 * path from a Name line. The four public functions share no state and take text their callers have
 * already read. Words cuts lines up for the marker test and the Name search, and Lower makes the
 * name comparisons blind to case.
 */
#include "viewing/preview_file.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <vector>

#include "ldraw/parsed_file.h"
#include "toolkit/path_text.h"

namespace quillon::viewer {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// signed char gives for bytes above 127.
std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The views point into `line` and last no longer than its text; JudgedPath relies on this to find
// a word's offset. A blank line gives an empty vector.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The lines Quillon appends as origin markers: the axis cross and the point
// at the origin (colour 16 or 12), the torus's circles (colours 9 and 12).
bool IsMarkerLine(std::string_view line) {
  // A reference has 15 words: the 1, the colour, three for the position, nine for the matrix, and
  // the file at w[14]. A file name with a space in it makes more words, so such a line is no
  // marker.
  const std::vector<std::string_view> w = Words(line);
  if (w.size() != 15 || w[0] != "1") return false;
  const std::string file = Lower(w[14]);
  if (file == "zerobase.dat" || file == "point.dat") return w[1] == "16" || w[1] == "12";
  return file == "4-4edge.dat" && (w[1] == "9" || w[1] == "12");
}

bool IsBlank(std::string_view line) { return Words(line).empty(); }

}  // namespace

bool IsZoomFileName(std::string_view name) {
  const std::string n = Lower(name);
  constexpr std::string_view kStem = "qltempz", kType = ".dat";
  // The length test comes first so that stem and type cannot overlap and the subtraction for
  // `middle` cannot wrap; the shortest match is 7 + 4 = 11 characters.
  if (n.size() < kStem.size() + kType.size() || n.compare(0, kStem.size(), kStem) != 0 ||
      n.compare(n.size() - kType.size(), kType.size(), kType) != 0)
    return false;
  const std::string_view middle =
      std::string_view(n).substr(kStem.size(), n.size() - kStem.size() - kType.size());
  if (middle.empty()) return true;
  // "qltempz-3.dat" leaves "-3" and passes, while a lone "-" has no digit and is refused.
  if (middle.size() < 2 || middle[0] != '-') return false;
  for (char c : middle.substr(1))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<ZoomPlacement> ZoomFilePlacement(const std::string& path, std::string_view text) {
  const ldraw::ParsedFile parsed = ldraw::ParseLdrawText(text);
  const ldraw::Command* reference = nullptr;
  for (const ldraw::Command& c : parsed.commands) {
    const bool drawing =
        c.kind == ldraw::CommandKind::Reference || c.kind == ldraw::CommandKind::Line ||
        c.kind == ldraw::CommandKind::Triangle || c.kind == ldraw::CommandKind::Quad ||
        c.kind == ldraw::CommandKind::CondLine;
    if (!drawing) continue;
    // A second reference, or a drawn line or face anywhere, means the text does more than place
    // one file.
    if (reference || c.kind != ldraw::CommandKind::Reference) return std::nullopt;
    reference = &c;
  }
  if (!reference || !parsed.notUnderstood.empty()) return std::nullopt;
  const float* f = reference->f;  // x y z, then the matrix a b c d e f g h i
  const float scale = f[3];
  // These are the position and the matrix entries off the diagonal. At scale 2 the twelve numbers
  // must read 0 0 0, 2 0 0, 0 2 0, 0 0 2.
  for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10})
    if (f[i] != 0) return std::nullopt;
  // Written as !(scale > 0) so that NaN is refused too, as scale <= 0 would let it through.
  if (!(scale > 0) || !std::isfinite(scale) || f[7] != scale || f[11] != scale) return std::nullopt;
  std::string name = parsed.names[reference->name];
  for (char& c : name)
    if (c == '\\') c = '/';
  const std::filesystem::path placed = PathOf(path).parent_path() / PathOf(name);
  return ZoomPlacement{NameOf(placed), scale};
}

size_t OutputTextLength(std::string_view text) {
  // The lines' starts, the last line ended or not.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    starts.push_back(i);
    const size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) break;
    // A CR LF pair counts as one line end, so "a\r\nb" has its starts at 0 and 3.
    i = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  auto lineAt = [&](size_t k) {
    const size_t end = k + 1 < starts.size() ? starts[k + 1] : text.size();
    return text.substr(starts[k], end - starts[k]);
  };
  size_t kept = starts.size();
  // The markers end the file; a blank line between them is theirs.
  while (kept > 0 && IsMarkerLine(lineAt(kept - 1))) {
    --kept;
    // The blank goes only when another marker stands before it, so a blank line between the output
    // text and the first marker stays with the output text.
    if (kept > 1 && IsBlank(lineAt(kept - 1)) && IsMarkerLine(lineAt(kept - 2))) --kept;
  }
  return kept < starts.size() ? starts[kept] : text.size();
}

std::string JudgedPath(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", i), text.size());
    const std::string_view line = text.substr(i, end - i);
    i = end + 1;
    const std::vector<std::string_view> w = Words(line);
    if (w.size() < 3 || w[0] != "0" || w[1] != "Name:") continue;
    // Taken from the third word to the line's end rather than as one word, so a name with inner
    // spaces stays whole.
    std::string name(line.substr(static_cast<size_t>(w[2].data() - line.data())));
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    for (char& c : name)
      if (c == '\\') c = '/';
    const std::string lower = Lower(name);
    // The lowered copy serves this test alone; the path keeps the name's own case, so "S\A.dat"
    // gives "parts/S/A.dat".
    if (lower.rfind("s/", 0) == 0) return "parts/" + name;
    return "p/" + name;
  }
  return {};
}

}  // namespace quillon::viewer
