#include "ldraw/mpd.h"

#include <algorithm>

namespace quillon::ldraw {
namespace {

enum class Marker { None, File, NoFile, Data };

// The marker a line holds (its name: the line's rest).
Marker MarkerOf(const LdrawLine& line) {
  if (line.type != 0) return Marker::None;
  if (line.keyword == "FILE" && !line.rest.empty()) return Marker::File;
  if (line.keyword == "!DATA" && !line.rest.empty()) return Marker::Data;
  if (line.keyword == "NOFILE" && line.rest.empty()) return Marker::NoFile;
  return Marker::None;
}

}  // namespace

std::vector<EmbeddedFile> SplitMpd(std::string_view text, const LdrawLines& lines) {
  std::vector<EmbeddedFile> files;
  const auto firstLine = std::find_if(lines.lines.begin(), lines.lines.end(),
                                      [](const LdrawLine& l) { return l.kind != LineKind::Blank; });
  if (firstLine == lines.lines.end() || MarkerOf(*firstLine) != Marker::File) return files;
  bool open = false;
  size_t start = 0;  // where the open file's lines begin
  auto close = [&](size_t end) {
    if (open) files.back().text = text.substr(start, end - start);
    open = false;
  };
  for (auto it = firstLine; it != lines.lines.end(); ++it) {
    const Marker marker = MarkerOf(*it);
    if (marker == Marker::None) continue;
    const size_t at = static_cast<size_t>(it->text.data() - text.data());
    close(at);
    if (marker == Marker::NoFile) continue;
    files.push_back({std::string(it->rest), {}, it->number, marker == Marker::Data});
    open = true;
    start = std::min(text.size(), at + it->text.size());
    // The line break after the marker line belongs to it.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  close(text.size());
  return files;
}

}  // namespace quillon::ldraw
