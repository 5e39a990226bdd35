// Quillon's preview, as the viewer takes it: the zoom file ("QLtempZ.dat",
// or "QLtempZ-N.dat" of a later window) only places the preview file
// ("QLtemp.dat") scaled by the zoom bar, and the preview file is the output
// text followed by the origin markers when they are on. The viewer draws the
// preview file at that scale and judges the output text alone, as the file
// its Name line names, saved in the library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon::viewer {

// Whether a file of that name (no folder) is a zoom file.
bool IsZoomFileName(std::string_view name);

// What a zoom file at `path` with that text places: the file (in the zoom
// file's folder) and its uniform scale. Nothing when the text is not one
// reference, scaled alike along each axis about the origin.
struct ZoomPlacement {
  std::string placed;
  float scale = 1;
};
std::optional<ZoomPlacement> ZoomFilePlacement(const std::string& path, std::string_view text);

// How much of a preview file's text is the output text: all of it but the
// origin markers at its end.
size_t OutputTextLength(std::string_view text);

// Where the output text would lie in a library, by its "0 Name:" line:
// "48\x.dat" in "p/48/x.dat", "s\x.dat" in "parts/s/x.dat", any other name
// in "p/"; empty without a Name line.
std::string JudgedPath(std::string_view text);

}  // namespace quillon::viewer
