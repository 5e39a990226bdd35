#include "gui/output_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quillon::gui {
namespace {

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;

bool IsBreakByte(unsigned char c) { return c == '\r' || c == '\n'; }

// Length in bytes of the line end that starts at `i` (CR LF counts as one).
size_t BreakLength(std::string_view text, size_t i) {
  return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// Widget positions a UTF-8 lead byte stands for; continuation bytes count 0.
int Units(unsigned char c) {
  if (c < 0x80) return 1;
  if (c < 0xC0) return 0;
  return c >= 0xF0 ? 2 : 1;
}

bool IsBreakUnit(char16_t c) {
  return c == kParagraphSeparator || c == kLineSeparator || c == u'\n' || c == u'\r';
}

// Eight bytes that are all printable ASCII (0x20 to 0x7F): no line end, no
// other control character, nothing of a multi-byte sequence.
bool AllPlainAscii(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  constexpr uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  const uint64_t belowBlank = (word - 0x20 * kOnes) & ~word;  // high bit set where < 0x20
  return ((word | belowBlank) & kHighs) == 0;
}

}  // namespace

int LinesPerParagraph(std::string_view model) {
  // A line feed ends a line, and so does a carriage return that no line feed
  // follows: CR LF counts once. Written branch-free so that it vectorises.
  const auto* p = reinterpret_cast<const unsigned char*>(model.data());
  const size_t size = model.size();
  size_t lines = 1;
  for (size_t i = 0; i + 1 < size; ++i)
    lines += static_cast<size_t>((p[i] == '\n') | ((p[i] == '\r') & (p[i + 1] != '\n')));
  if (size > 0 && IsBreakByte(p[size - 1])) ++lines;
  return static_cast<int>((lines + kMaxParagraphs - 1) / kMaxParagraphs);
}

QString ToWidgetText(std::string_view model, int linesPerParagraph) {
  QString out;
  int line = 0;
  ToWidgetText(model, linesPerParagraph, line, out);
  return out;
}

void ToWidgetText(std::string_view model, int linesPerParagraph, int& line, QString& out) {
  linesPerParagraph = std::max(linesPerParagraph, 1);
  // A UTF-8 text never needs more UTF-16 units than it has bytes.
  out.resize(static_cast<qsizetype>(model.size()));
  char16_t* dst = reinterpret_cast<char16_t*>(out.data());
  qsizetype n = 0;
  size_t i = 0;
  while (i < model.size()) {
    // Runs of plain ASCII, eight bytes at a time, are widened as they are.
    while (i + 8 <= model.size() && AllPlainAscii(model.data() + i)) {
      for (int k = 0; k < 8; ++k) dst[n + k] = static_cast<unsigned char>(model[i + k]);
      n += 8;
      i += 8;
    }
    if (i == model.size()) break;
    const auto c = static_cast<unsigned char>(model[i]);
    if (IsBreakByte(c)) {
      i += BreakLength(model, i);
      line = (line + 1) % linesPerParagraph;
      dst[n++] = line == 0 ? u'\n' : kLineSeparator;
    } else if (c < 0x80) {
      dst[n++] = c;
      ++i;
    } else {
      // Multi-byte sequences are made of bytes from 0x80 up only.
      size_t j = i;
      while (j < model.size() && static_cast<unsigned char>(model[j]) >= 0x80) ++j;
      const QString part = QString::fromUtf8(model.data() + i, static_cast<qsizetype>(j - i));
      std::memcpy(dst + n, part.utf16(), static_cast<size_t>(part.size()) * sizeof(char16_t));
      n += part.size();
      i = j;
    }
  }
  out.truncate(n);
}

std::string ToModelText(QStringView raw) {
  std::string out;
  out.reserve(static_cast<size_t>(raw.size()) + static_cast<size_t>(raw.size()) / 16);
  const qsizetype size = raw.size();
  qsizetype i = 0;
  while (i < size) {
    const char16_t c = raw[i].unicode();
    if (IsBreakUnit(c)) {
      out += "\r\n";
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else {
      qsizetype j = i;
      while (j < size && raw[j].unicode() >= 0x80 && !IsBreakUnit(raw[j].unicode())) ++j;
      out += raw.mid(i, j - i).toUtf8().toStdString();
      i = j;
    }
  }
  return out;
}

int WidgetPosition(std::string_view model, size_t offset) {
  const size_t end = std::min(offset, model.size());
  int position = 0;
  size_t i = 0;
  while (i < end) {
    const auto c = static_cast<unsigned char>(model[i]);
    if (IsBreakByte(c)) {
      i += BreakLength(model, i);
      ++position;
    } else {
      position += Units(c);
      ++i;
    }
  }
  return position;
}

size_t ModelOffset(std::string_view model, int position) {
  int units = 0;
  size_t i = 0;
  while (i < model.size() && units < position) {
    const auto c = static_cast<unsigned char>(model[i]);
    if (IsBreakByte(c)) {
      i += BreakLength(model, i);
      ++units;
      continue;
    }
    units += Units(c);
    ++i;
    while (i < model.size() && static_cast<unsigned char>(model[i]) >= 0x80 &&
           Units(static_cast<unsigned char>(model[i])) == 0)
      ++i;
  }
  return i;
}

ModelSpan ModelSpanOf(std::string_view model, int position, int removed) {
  const size_t from = ModelOffset(model, position);
  return {from, from + ModelOffset(model.substr(from), removed)};
}

}  // namespace quillon::gui
