/*
 * Turns a line type's 0xRRGGBB value into a COLORREF, which keeps red in the low byte.
 */
#include "win32/line_colours.h"

namespace quillon::win32 {

COLORREF LineTypeColour(int type) {
  const uint32_t rgb = LineTypeRgb(type, false);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace quillon::win32
