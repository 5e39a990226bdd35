// Positions in a text as the models keep them (byte offsets into UTF-8 with
// CR LF line ends) against the positions of the Win32 controls: UTF-16 units,
// and in a RichEdit control one character for each line end.
#pragma once

#include <string_view>

namespace quillon::win32 {

// How a control counts a line end: edit boxes two (CR LF), RichEdit one.
enum class LineEnds { Two, One };

// The control's position of the byte offset `bytes` into `utf8` (an offset
// inside a character or a CR LF counts as the position before it).
long ControlPosition(std::string_view utf8, size_t bytes, LineEnds ends = LineEnds::Two);
// The byte offset of the control's position `position` into `utf8`; past
// the end, the text's size.
size_t ByteOffset(std::string_view utf8, long position, LineEnds ends = LineEnds::Two);

}  // namespace quillon::win32
