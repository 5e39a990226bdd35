#include "window/line_types.h"

namespace quillon {
namespace {

struct TypeColours {
  uint32_t light, dark;  // on a light background, on a dark one
};

// By line type 0 to 5; triangles and quads share one.
constexpr TypeColours kColours[] = {
    {0x007A5A, 0x3FC79C},  // 0: bluish green
    {0x0068A8, 0x56B4E9},  // 1: blue, sky blue on dark
    {0xB34C00, 0xF08A3C},  // 2: vermillion
    {0x202020, 0xE6E6E6},  // 3: the text's own near-black
    {0x202020, 0xE6E6E6},  // 4
    {0x9E3D76, 0xE08FC0},  // 5: reddish purple
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int LineType(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i >= line.size() || line[i] < '0' || line[i] > '5') return -1;
  if (i + 1 < line.size() && !IsBlank(line[i + 1])) return -1;
  return line[i] - '0';
}

uint32_t LineTypeRgb(int type, bool darkBackground) {
  const TypeColours& c = kColours[type];
  return darkBackground ? c.dark : c.light;
}

}  // namespace quillon
