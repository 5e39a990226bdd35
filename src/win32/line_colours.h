// The colours of the LDraw line types in the output box, as the Qt window
// draws them on a light background (the Okabe-Ito palette, darkened to a
// contrast of at least 4.5 to 1): comments and meta-commands (0), references
// (1), lines (2), triangles and quads (3, 4) and conditional lines (5).
#pragma once

#include <windows.h>

#include <string_view>

namespace quillon::win32 {

// The line type a line starts with (after blanks), or -1.
int LineType(std::string_view line);

// The colour of line type 0 to 5.
COLORREF LineTypeColour(int type);

}  // namespace quillon::win32
