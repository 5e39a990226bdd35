#include "ldraw/quoted_text.h"

#include <algorithm>

namespace quillon::ldraw {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const auto more = [&](size_t k) { return i + k < s.size() && (b(k) & 0xC0) == 0x80; };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return more(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!more(1) || !more(2)) return 0;
    if (lead == 0xE0 && b(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && b(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!more(1) || !more(2) || !more(3)) return 0;
    if (lead == 0xF0 && b(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && b(1) >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

// Appends the character at `i` as text shows it; returns its length.
size_t AppendShown(std::string& out, std::string_view text, size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  const size_t length = Utf8SequenceLength(text, i);
  // C1 controls are U+0080 to U+009F: C2 80 to C2 9F.
  const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
  if (length == 0 || byte < 0x20 || byte == 0x7F) {
    AppendEscaped(out, byte);
    return 1;
  }
  if (c1) {
    AppendEscaped(out, byte);
    AppendEscaped(out, static_cast<unsigned char>(text[i + 1]));
    return 2;
  }
  out.append(text.substr(i, length));
  return length;
}

}  // namespace

std::string NameForText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) i += AppendShown(out, name, i);
  return out;
}

std::string QuoteForMessage(std::string_view text) {
  std::string out;
  out.reserve(std::min(text.size(), kQuotedCharacters * 4) + 3);
  size_t characters = 0, i = 0;
  for (; i < text.size() && characters < kQuotedCharacters; ++characters)
    i += AppendShown(out, text, i);
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace quillon::ldraw
