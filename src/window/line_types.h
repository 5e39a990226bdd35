// The LDraw line types of the output box's lines and the colour each is
// shown in: comments and meta-commands (0), references (1), lines (2),
// triangles and quads (3, 4) and conditional lines (5). The colours are the
// Okabe-Ito palette, told apart with every common kind of colour blindness;
// on a light background each is darkened to a contrast of at least 4.5 to 1,
// on a dark one the palette's own lighter tones are used.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

// The line type a line starts with (after blanks), or -1.
int LineType(std::string_view line);

// The colour of line type 0 to 5 as 0xRRGGBB.
uint32_t LineTypeRgb(int type, bool darkBackground);

}  // namespace quillon
