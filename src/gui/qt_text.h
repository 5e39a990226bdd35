// The logic keeps texts as UTF-8 bytes; Qt as QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quillon::gui {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) { return text.toStdString(); }

// A box text with carriage returns (alone or before a line feed) as line
// feeds, the breaks Qt shows.
QString ToQtLines(std::string_view text);

// Positions in a UTF-8 text against positions in the same text as QString
// (UTF-16 units). Out-of-range values are held within the text.
int Utf16Position(std::string_view utf8, size_t byteOffset);
size_t Utf8Offset(std::string_view utf8, int utf16Position);

}  // namespace quillon::gui
