#include "gui/qt_text.h"

#include <algorithm>

namespace quillon::gui {
namespace {

// UTF-16 units the UTF-8 sequence led by `lead` stands for (0 for a
// continuation byte, counted with its lead).
int Utf16Units(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  return lead >= 0xF0 ? 2 : 1;
}

}  // namespace

QString ToQtLines(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return ToQt(lines);
}

int Utf16Position(std::string_view utf8, size_t byteOffset) {
  const size_t end = std::min(byteOffset, utf8.size());
  int units = 0;
  for (size_t i = 0; i < end; ++i) units += Utf16Units(static_cast<unsigned char>(utf8[i]));
  return units;
}

size_t Utf8Offset(std::string_view utf8, int utf16Position) {
  int units = 0;
  size_t i = 0;
  while (i < utf8.size() && units < utf16Position) {
    units += Utf16Units(static_cast<unsigned char>(utf8[i]));
    ++i;
    while (i < utf8.size() && Utf16Units(static_cast<unsigned char>(utf8[i])) == 0) ++i;
  }
  return i;
}

}  // namespace quillon::gui
