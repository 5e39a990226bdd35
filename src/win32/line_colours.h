// The colours of the LDraw line types in the output box, as the Qt window
// draws them on a light background (the palette: window/line_types.h).
#pragma once

#include <windows.h>

#include "window/line_types.h"

namespace quillon::win32 {

// The colour of line type 0 to 5.
COLORREF LineTypeColour(int type);

}  // namespace quillon::win32
