#include "win32/line_colours.h"

namespace quillon::win32 {
namespace {

// By line type 0 to 5, as 0xRRGGBB; triangles and quads share one.
constexpr unsigned kColours[] = {0x007A5A, 0x0068A8, 0xB34C00, 0x202020, 0x202020, 0x9E3D76};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int LineType(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i >= line.size() || line[i] < '0' || line[i] > '5') return -1;
  if (i + 1 < line.size() && !IsBlank(line[i + 1])) return -1;
  return line[i] - '0';
}

COLORREF LineTypeColour(int type) {
  const unsigned rgb = kColours[type];
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace quillon::win32
