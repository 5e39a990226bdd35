#include "win32/text_positions.h"

namespace quillon::win32 {
namespace {

bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

// The UTF-16 units of the character starting at `i` (none for the LF of a
// CR LF counted as one), and the bytes it takes.
long Units(std::string_view text, size_t i, LineEnds ends) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c == '\n' && ends == LineEnds::One && i > 0 && text[i - 1] == '\r') return 0;
  if (Continues(c)) return 0;
  return c >= 0xF0 ? 2 : 1;
}

}  // namespace

long ControlPosition(std::string_view utf8, size_t bytes, LineEnds ends) {
  long position = 0;
  const size_t end = bytes < utf8.size() ? bytes : utf8.size();
  for (size_t i = 0; i < end; ++i) position += Units(utf8, i, ends);
  return position;
}

size_t ByteOffset(std::string_view utf8, long position, LineEnds ends) {
  long at = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const long units = Units(utf8, i, ends);
    if (units > 0 && at >= position) return i;
    at += units;
  }
  return utf8.size();
}

}  // namespace quillon::win32
