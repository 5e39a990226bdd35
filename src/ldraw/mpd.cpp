#include "ldraw/mpd.h"

#include <algorithm>

namespace quillon::ldraw {

MpdMarker MarkerOf(const LdrawLine& line) {
  if (line.type != 0) return MpdMarker::None;
  if (line.keyword == "FILE" && !line.rest.empty()) return MpdMarker::File;
  if (line.keyword == "!DATA" && !line.rest.empty()) return MpdMarker::Data;
  if (line.keyword == "NOFILE" && line.rest.empty()) return MpdMarker::NoFile;
  return MpdMarker::None;
}

size_t EmbeddedStart(std::string_view text, const LdrawLine& marker) {
  const size_t at = static_cast<size_t>(marker.text.data() - text.data());
  size_t start = std::min(text.size(), at + marker.text.size());
  // The line break after the marker line belongs to it.
  if (start < text.size() && text[start] == '\r') ++start;
  if (start < text.size() && text[start] == '\n') ++start;
  return start;
}

}  // namespace quillon::ldraw
