// The one reading of LDraw lines: each line's kind, colour, numbers, raw
// text and number, read once per file. The model, the file checks and the
// comparison with Quillon's primitives all take what this gives, so they
// agree on what a line is: the field counts, the coordinate bounds and the
// BFC words are here and nowhere else.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ldraw/text_fields.h"

namespace quillon::ldraw {

enum class LineKind : uint8_t {
  Blank,          // nothing but blanks
  Meta,           // type 0: a comment or a meta-command other than BFC
  Bfc,            // 0 BFC and a statement understood
  Drawing,        // types 1 to 5 with every field their type needs
  NotUnderstood,  // why: `refusal`
};

enum class Refusal : uint8_t {
  None,
  UnknownType,
  BadColour,
  BadNumber,
  MissingName,
  ExtraText,
  UnknownBfc
};

// The words of a BFC statement.
enum class BfcWord : uint8_t { None, Certify, NoCertify, Ccw, Cw, Clip, NoClip, InvertNext };

inline constexpr int8_t kUnknownType = -1;  // a first field that is no line type

struct LdrawLine {
  std::string_view text;  // as written, without its line break
  // Type 0: the word after the 0 and the rest after that word.
  std::string_view keyword;
  // Type 0: the rest after the keyword; type 1: the referenced file's name.
  std::string_view rest;
  int64_t colour = 0;  // types 1 to 5
  uint32_t first = 0;  // a drawing line's first number in the numbers it was read with
  int number = 0;      // 1-based line number
  LineKind kind = LineKind::Blank;
  // The first field as a type: 0 (written "0"), 1 to 5, or kUnknownType;
  // a type 1 to 5 line may still be not understood.
  int8_t type = kUnknownType;
  Refusal refusal = Refusal::None;
  // A BFC statement: its word (CW and CCW alone: a winding), and the
  // winding CERTIFY or CLIP names (None: none). A statement not understood
  // keeps its first word here.
  BfcWord bfc = BfcWord::None;
  BfcWord winding = BfcWord::None;
};

// How many numbers a line of `type` (1 to 5) holds after its colour; 0 for any other.
constexpr int NumbersOfType(int type) {
  constexpr int kNumbers[] = {0, 12, 6, 9, 12, 12};
  return type >= 1 && type <= 5 ? kNumbers[type] : 0;
}

// What a refused line is refused for, as the reading's findings say it.
const char* RefusalText(Refusal refusal);

// The first field as written ("1", "01", "0", ...).
std::string_view TypeField(const LdrawLine& line);
// The line without its leading and trailing blanks.
std::string_view Trimmed(std::string_view line);
// A type 0 line's text after the 0 (the title, for a first line).
std::string_view Body(const LdrawLine& line);
// BFC words as written ("CCW", "CW", ...).
const char* BfcWordText(BfcWord word);

// Reads one line numbered `number`; a drawing line's numbers (as read, -0
// kept) are appended to `numbers`, and `first` says where they start.
LdrawLine ReadLdrawLine(std::string_view text, int number, std::vector<double>& numbers);

// Reads the lines of `text` one at a time, numbered from `firstLine`, and
// calls f(line, numbers) with each, `numbers` its numbers: for a reader
// that keeps nothing of the lines themselves.
template <typename F>
void ForEachLdrawLine(std::string_view text, int firstLine, F&& f) {
  std::vector<double> numbers;
  numbers.reserve(12);
  ForEachLine(
      text,
      [&](std::string_view line, int number) {
        numbers.clear();
        f(ReadLdrawLine(line, number, numbers), numbers.data());
      },
      firstLine);
}

// What takes lines as they are read, one at a time.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Line(const LdrawLine& line, const double* numbers) = 0;
};

}  // namespace quillon::ldraw
