// The one reading of LDraw lines that the model, the file checks and the
// primitive comparison share: what each kind of line is read as.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ldraw/line_reader.h"

namespace quillon::ldraw {
namespace {

TEST(LdrawLine, KindsRefusalsAndBfcStatements) {
  // The defaults are expectations too: a row that leaves out refusal, bfc or winding requires the
  // reader to leave them at None.
  struct Case {
    const char* text;
    LineKind kind;
    int type;
    Refusal refusal = Refusal::None;
    BfcWord bfc = BfcWord::None, winding = BfcWord::None;
  };
  // Near misses sit side by side: "+1" is read as type 1 but "00" is not type 0, BFC words must be
  // in capitals, and 1e10 is refused although it is a finite number.
  const Case cases[] = {
      {" \t", LineKind::Blank, kUnknownType},
      {"0 // a comment", LineKind::Meta, 0},
      {"0", LineKind::Meta, 0},
      {"0 BFC CERTIFY", LineKind::Bfc, 0, Refusal::None, BfcWord::Certify},
      {"0 BFC CERTIFY CW", LineKind::Bfc, 0, Refusal::None, BfcWord::Certify, BfcWord::Cw},
      {"0 BFC CW CLIP", LineKind::Bfc, 0, Refusal::None, BfcWord::Clip, BfcWord::Cw},
      {"0 BFC CLIP CCW", LineKind::Bfc, 0, Refusal::None, BfcWord::Clip, BfcWord::Ccw},
      {"0  BFC\tINVERTNEXT ", LineKind::Bfc, 0, Refusal::None, BfcWord::InvertNext},
      // Not understood, the first word kept (the header's order counts it).
      {"0 BFC CERTIFY CLIP", LineKind::NotUnderstood, 0, Refusal::UnknownBfc, BfcWord::Certify},
      {"0 BFC NOCERTIFY CW CCW", LineKind::NotUnderstood, 0, Refusal::UnknownBfc,
       BfcWord::NoCertify},
      {"0 BFC", LineKind::NotUnderstood, 0, Refusal::UnknownBfc},
      {"0 BFC certify", LineKind::NotUnderstood, 0, Refusal::UnknownBfc},
      {"00 BFC CW", LineKind::NotUnderstood, kUnknownType, Refusal::UnknownType},
      {"6 16 0 0 0", LineKind::NotUnderstood, kUnknownType, Refusal::UnknownType},
      {"+1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat", LineKind::Drawing, 1},
      {"1 16 0 0 0 1 0 0 0 1 0 0 0 1", LineKind::NotUnderstood, 1, Refusal::MissingName},
      {"2 0x2FF0000 0 0 0 1 0 0", LineKind::Drawing, 2},
      {"2 red 0 0 0 1 0 0", LineKind::NotUnderstood, 2, Refusal::BadColour},
      {"2 24 0 0 0 1 0 0 junk", LineKind::NotUnderstood, 2, Refusal::ExtraText},
      {"3 16 0 0 0 1 0 0 0 0 1e10", LineKind::NotUnderstood, 3, Refusal::BadNumber},
      {"3 16 0 0 0 1 0 0 0 0 nan", LineKind::NotUnderstood, 3, Refusal::BadNumber},
      {"4 16 0 0 0 1 0 0 1 0 1", LineKind::NotUnderstood, 4, Refusal::BadNumber},
  };
  for (const Case& c : cases) {
    // A fresh list for each row, so its size afterwards is what this line alone left in it.
    std::vector<double> numbers;
    const LdrawLine line = ReadLdrawLine(c.text, 7, numbers);
    EXPECT_EQ(line.kind, c.kind) << c.text;
    EXPECT_EQ(line.type, c.type) << c.text;
    EXPECT_EQ(line.refusal, c.refusal) << c.text;
    EXPECT_EQ(line.bfc, c.bfc) << c.text;
    EXPECT_EQ(line.winding, c.winding) << c.text;
    EXPECT_EQ(line.number, 7);
    // The text is kept whole, with the blanks at its ends, as the INVERTNEXT row shows.
    EXPECT_EQ(line.text, c.text);
    // Only a line understood leaves its numbers.
    EXPECT_EQ(numbers.size(),
              c.kind == LineKind::Drawing ? static_cast<size_t>(NumbersOfType(c.type)) : 0u)
        << c.text;
  }
}

TEST(LdrawLine, KeepsColourNumbersNameAndKeyword) {
  // One number is already in the list, as if an earlier line had left it; the reader must append
  // after it and say where its own begin.
  std::vector<double> numbers = {9};
  const LdrawLine reference =
      ReadLdrawLine("1 0x2ABCDEF -0 .5 1e2 1 0 0 0 1 0 0 0 1  s\\a b.dat \r", 1, numbers);
  ASSERT_EQ(reference.kind, LineKind::Drawing);
  EXPECT_EQ(reference.colour, 0x2ABCDEF);
  EXPECT_EQ(reference.first, 1u);
  // The 9 put in beforehand and the reference's twelve: three for the position, nine for the
  // matrix.
  ASSERT_EQ(numbers.size(), 13u);
  // Comparing with == would not do here, since -0 and 0 compare equal.
  EXPECT_TRUE(std::signbit(numbers[1]));  // -0 as read; the checks make it 0
  EXPECT_EQ(numbers[2], 0.5);
  EXPECT_EQ(numbers[3], 100);
  EXPECT_EQ(reference.rest, "s\\a b.dat");
  const LdrawLine meta = ReadLdrawLine("  0  !HISTORY  2024-01-01 [ann] made ", 2, numbers);
  EXPECT_EQ(meta.keyword, "!HISTORY");
  EXPECT_EQ(meta.rest, "2024-01-01 [ann] made");
  // Body keeps the two blanks between keyword and rest, which keyword and rest taken apart no
  // longer show.
  EXPECT_EQ(Body(meta), "!HISTORY  2024-01-01 [ann] made");
}

TEST(ForEachLdrawLine, NumbersTheLinesAndGivesEachItsNumbers) {
  std::vector<std::pair<int, double>> seen;  // each line's number and its last number
  ForEachLdrawLine("0 FILE a.ldr\r\n2 24 0 0 0 1 0 -2\r\r3 16 0 0 0 1 0 0 0 0 1", 5,
                   [&](const LdrawLine& line, const double* numbers) {
                     // The index counts from the line's own first number: numbers[8] is the
                     // triangle's last, 1. The test for n > 0 keeps a line without numbers from
                     // reading before the start.
                     const int n = NumbersOfType(line.type);
                     seen.emplace_back(line.number, n > 0 && line.kind == LineKind::Drawing
                                                        ? numbers[n - 1]
                                                        : 0);
                   });
  EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{5, 0}, {6, -2}, {7, 0}, {8, 1}}));
}

}  // namespace
}  // namespace quillon::ldraw
