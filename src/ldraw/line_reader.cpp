#include "ldraw/line_reader.h"

#include <algorithm>

#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

struct Word {
  std::string_view text;
  BfcWord word;
};
constexpr Word kBfcWords[] = {{"CERTIFY", BfcWord::Certify},
                              {"NOCERTIFY", BfcWord::NoCertify},
                              {"CCW", BfcWord::Ccw},
                              {"CW", BfcWord::Cw},
                              {"CLIP", BfcWord::Clip},
                              {"NOCLIP", BfcWord::NoClip},
                              {"INVERTNEXT", BfcWord::InvertNext}};

BfcWord BfcWordOf(std::string_view text) {
  for (const Word& w : kBfcWords)
    if (w.text == text) return w.word;
  return BfcWord::None;
}

bool IsWinding(BfcWord w) { return w == BfcWord::Ccw || w == BfcWord::Cw; }

// The statements: CERTIFY [CCW|CW], NOCERTIFY, CCW, CW, INVERTNEXT, NOCLIP,
// CLIP [CCW|CW], also written CCW|CW CLIP. Sets the line's statement and
// says whether the words are one.
bool Statement(std::string_view words, LdrawLine& line) {
  size_t pos = 0;
  const std::string_view a = NextField(words, pos), b = NextField(words, pos);
  if (!NextField(words, pos).empty() || a.empty()) {
    line.bfc = BfcWordOf(a);
    return false;
  }
  const BfcWord first = BfcWordOf(a), second = b.empty() ? BfcWord::None : BfcWordOf(b);
  line.bfc = first;
  if (b.empty()) return first != BfcWord::None;
  if ((first == BfcWord::Certify || first == BfcWord::Clip) && IsWinding(second)) {
    line.winding = second;
    return true;
  }
  if (IsWinding(first) && second == BfcWord::Clip) {
    line.bfc = BfcWord::Clip;
    line.winding = first;
    return true;
  }
  return false;
}

LdrawLine Refused(LdrawLine line, Refusal why) {
  line.kind = LineKind::NotUnderstood;
  line.refusal = why;
  return line;
}

}  // namespace

const char* RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::UnknownType: return "unknown line type";
    case Refusal::BadColour: return "bad colour";
    case Refusal::BadNumber: return "a number that is missing, not finite or beyond 1e9";
    case Refusal::MissingName: return "missing file name";
    case Refusal::ExtraText: return "extra text after the numbers";
    case Refusal::UnknownBfc: return "unknown BFC statement";
    case Refusal::None: break;
  }
  return "";
}

const char* BfcWordText(BfcWord word) {
  for (const Word& w : kBfcWords)
    if (w.word == word) return w.text.data();
  return "";
}

std::string_view TypeField(const LdrawLine& line) {
  size_t pos = 0;
  return NextField(line.text, pos);
}

std::string_view Trimmed(std::string_view line) { return RestOfLine(line, 0); }

std::string_view Body(const LdrawLine& line) {
  if (line.keyword.empty()) return {};
  const std::string_view last = line.rest.empty() ? line.keyword : line.rest;
  return {line.keyword.data(),
          static_cast<size_t>(last.data() + last.size() - line.keyword.data())};
}

LdrawLine ReadLdrawLine(std::string_view text, int number, std::vector<double>& numbers) {
  LdrawLine line;
  line.text = text;
  line.number = number;
  size_t pos = 0;
  const std::string_view type = NextField(text, pos);
  if (type.empty()) return line;
  if (type == "0") {
    line.type = 0;
    line.keyword = NextField(text, pos);
    line.rest = RestOfLine(text, pos);
    line.kind = LineKind::Meta;
    if (line.keyword != "BFC") return line;
    if (!Statement(line.rest, line)) return Refused(line, Refusal::UnknownBfc);
    line.kind = LineKind::Bfc;
    return line;
  }
  const std::optional<int> t = WholeField(type);
  if (!t || *t < 1 || *t > 5) return Refused(line, Refusal::UnknownType);
  line.type = static_cast<int8_t>(*t);
  const std::optional<int64_t> colour = ColourField(NextField(text, pos));
  if (!colour) return Refused(line, Refusal::BadColour);
  line.colour = *colour;
  const int count = NumbersOfType(*t);
  double v[12];
  for (int i = 0; i < count; ++i)
    if (!CoordinateField(NextField(text, pos), v[i])) return Refused(line, Refusal::BadNumber);
  line.rest = RestOfLine(text, pos);
  const bool named = !line.rest.empty();
  if (*t == 1 ? !named : named)
    return Refused(line, *t == 1 ? Refusal::MissingName : Refusal::ExtraText);
  line.first = static_cast<uint32_t>(numbers.size());
  numbers.insert(numbers.end(), v, v + count);
  line.kind = LineKind::Drawing;
  return line;
}

}  // namespace quillon::ldraw
