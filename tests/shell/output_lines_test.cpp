// Rounded coordinates, leading-zero removal and the pending output buffer.
#include "generation/run/output_lines.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "form_fixture.h"

namespace quillon::testing {
namespace {

class OutputLinesTest : public EngineTest {
 protected:
  std::string Coord(std::optional<double> v) { return CoordText(run, v); }
};

class OutputLinesFormTest : public FormTest {};

TEST_F(OutputLinesTest, RoundsTheUnitValueBeforeMultiplying) {
  EXPECT_EQ(Coord(RRC(run, 90.0f, 1.0)), " 0");
  EXPECT_EQ(Coord(RRS(run, 90.0f, 1.0)), " 1");
  EXPECT_EQ(Coord(RRC(run, 22.5f, 3.0)), " 2.7717");
  EXPECT_EQ(Coord(RRS(run, 22.5f, 4.0)), " 1.5308");
  EXPECT_EQ(Coord(RRC(run, 22.5f, "3.5")), " 3.2336");
  EXPECT_EQ(Coord(RRC(run, 45.0f, 0.5)), " 0.3536");
  EXPECT_EQ(Coord(RRS(run, 337.5f, 1.0)), " -0.3827");
  EXPECT_EQ(Coord(RRC(run, 270.0f, 1.0)), " 0");
  EXPECT_EQ(Coord(RRS(run, 360.0f, 1.0)), " 0");
  EXPECT_TRUE(report.messages.empty());
}

// Angles are singles: 42 x single(360 / 47) is not 42 x 360 / 47, and the
// rounded sine differs in its last digit.
TEST_F(OutputLinesTest, SinglePrecisionAnglesDecideTheLastDigit) {
  const float step = static_cast<float>(360.0 / 47);
  EXPECT_EQ(Coord(RRS(run, 42.0f * step, 1.0)), " -0.6198");
}

TEST_F(OutputLinesFormTest, SinglePrecisionAnglesDecideTheWrittenDigits) {
  SetCount(form.Divisions_VScroll, 47);
  form.ComboSegments.Select(3);
  const std::string text = Generate();
  EXPECT_NE(text.find("\r\n2 24 0.6952 0 -0.7188 0.7848 0 -0.6198\r\n"), std::string::npos);
  EXPECT_EQ(text.find("-0.6197"), std::string::npos);
}

TEST_F(OutputLinesTest, TextMultiplierThatIsNotANumberGivesALoneBlank) {
  EXPECT_EQ(Coord(RRC(run, 22.5f, "abc")), " ");
  EXPECT_EQ(Coord(RRS(run, 22.5f, "abc", 4)), " ");
  EXPECT_EQ(report.messages,
            (std::vector<std::string>{
                "Error in RRCos Function, Angle[22.5] Multiplier:[abc] NumberOfDigits:[4]",
                "Error in RRSin Function, Angle[22.5] Multiplier:[abc] NumberOfDigits:[4]"}));
  settings.captureErrors = false;
  EXPECT_THROW(RRC(run, 22.5f, "abc"), std::exception);
}

TEST_F(OutputLinesTest, RemovesLeadingZerosOfFractionsOnly) {
  EXPECT_EQ(RLZ(run, "  2 24 0.9239 0 -0.3827 10.5 0 "), "2 24 .9239 0 -.3827 10.5 0");
  EXPECT_EQ(RLZ(run, "0 Circle 0.25"), "0 Circle 0.25");
  EXPECT_EQ(RLZ(run, "4 16 0.0001 -0.5"), "4 16 .0001 -.5");
  EXPECT_EQ(RLZ(run, ""), "");
}

// Lines take a quicker road than RLZ where the symbol allows: the same text.
TEST_F(OutputLinesTest, LinesLoseTheLeadingZerosThatRlzRemoves) {
  run.in.marks.removeLeadingZeros = true;
  const char* lines[] = {"  2 24 0.9239 0 -0.3827 10.5 0 ",
                         "4 16 0.0001 -0.5",
                         " 0.5 -0.5",
                         "x -0.0.5 00.5 0.",
                         "a 0.0. - 0.1",
                         "1 16 0 0 0 0.5",
                         "   ",
                         "5 0.",
                         " 0,5 -0,5"};
  for (const char* symbol : {".", ","}) {
    settings.decimalSymbol = symbol;
    for (const char* line : lines) {
      report.text.clear();
      RichTextBoxAdd(run, line);
      RichTextBoxAdd(run, "EOF");
      std::string expected = RLZ(run, line);
      for (char& c : expected) c = c == *symbol ? '.' : c;
      EXPECT_EQ(report.text, expected + "\r\n\r\n") << symbol << " [" << line << "]";
    }
  }
}

TEST_F(OutputLinesTest, LinesGetPointsAndCommasWhateverTheLocale) {
  settings.decimalSymbol = ",";
  run.in.marks.removeLeadingZeros = true;
  RichTextBoxAdd(run, "2 24 0,9239 0 -0,3827");
  RichTextBoxAdd(run, "0 //sphere{x1$y1}");
  RichTextBoxAdd(run, "EOF");
  EXPECT_EQ(report.text, Lines({"2 24 .9239 0 -.3827", "0 //sphere{x1,y1}", ""}));
}

// Number lines skip the replacement steps only where they cannot change
// the line: a comma mark that such a line can hold, another decimal symbol or
// leading-zero removal take them.
TEST_F(OutputLinesTest, NumberLinesAreWrittenAsOtherLinesAre) {
  const char* lines[] = {"4 16 0.5 -1 0 10.25", "3 16 NaN -Infinity Infinity 0.75",
                         "5 24 0,5 -0,25 1 2"};
  for (const char* mark : {"$", "", "5", "-", " ", ".", "N", "y", "5$"})
    for (const char* symbol : {".", ","})
      for (const bool rlz : {false, true})
        for (const char* line : lines) {
          settings.commaMark = mark;
          settings.decimalSymbol = symbol;
          run.in.marks.removeLeadingZeros = rlz;
          report.text.clear();
          RichTextBoxAdd(run, line);
          RichTextBoxAdd(run, "EOF");
          const std::string expected = report.text;
          report.text.clear();
          RichTextBoxAddNumberLine(run, [&](std::string& out) { out += line; });
          RichTextBoxAdd(run, "EOF");
          EXPECT_EQ(report.text, expected)
              << "mark [" << mark << "] symbol " << symbol << " rlz " << rlz << " [" << line << "]";
        }
}

TEST_F(OutputLinesFormTest, AuthorTextIsWrittenAsTyped) {
  ScriptedServices comma("0,25");
  Form1 f(comma);
  WireWindowEvents(f);
  InitialiseGeneration(f);
  f.Author.SetText("Doe, John $1");
  OkButton_Click(f);
  EXPECT_NE(f.RichTextBox.Text().find("\r\n0 Author: Doe, John $1\r\n"), std::string::npos);
}

TEST_F(OutputLinesTest, PendingTextIsFlushedOnlyWhenTheLimitIsPassed) {
  const std::string filler(29968, 'x');  // 29970 with its line end
  RichTextBoxAdd(run, filler);
  ASSERT_EQ(state.PendingText.size(), 29970u);
  RichTextBoxAdd(run, std::string(30, 'a'));  // 30000 exactly: buffered
  EXPECT_EQ(report.text, "");
  RichTextBoxAdd(run, std::string(40, 'b'));  // passes the limit: flushed with it
  EXPECT_EQ(report.text,
            filler + "\r\n" + std::string(30, 'a') + "\r\n" + std::string(40, 'b') + "\r\n");
  EXPECT_EQ(state.PendingText, "");
}

// Under the library's conventions a flushed block leaves its last line end
// pending, so that the file's last line can end without one even when that
// line took the text past the limit.
TEST_F(OutputLinesTest, TheLibrarysFilesEndWithoutALineEndWhereverTheLimitFalls) {
  run.in.marks.libraryConventions = true;
  const std::string filler(29998, 'x');
  RichTextBoxAdd(run, filler);
  RichTextBoxAdd(run, "last");  // passes the limit: handed on without its line end
  EXPECT_EQ(report.text, filler + "\r\nlast");
  EXPECT_EQ(state.PendingText, "\r\n");
  EndWithoutLastLineEnd(run);
  EXPECT_EQ(report.text, filler + "\r\nlast");
  EXPECT_EQ(state.PendingText, "");
  // A file that never reached the limit ends the same way.
  report.text.clear();
  RichTextBoxAdd(run, "a");
  RichTextBoxAdd(run, "b");
  EndWithoutLastLineEnd(run);
  EXPECT_EQ(report.text, "a\r\nb");
}

TEST(FindAndReplace, ScansTheInitialLengthOnce) {
  EXPECT_EQ(FindAndReplace("a,b,c", ",", "."), "a.b.c");
  EXPECT_EQ(FindAndReplace("aa", "a", "ba"), "bbaa");  // inserted text is scanned again
  EXPECT_EQ(FindAndReplace("abc", "", "x"), "abc");
  EXPECT_EQ(FindAndReplace("", "a", "x"), "");
  // After a replacement the scan goes on at the next position of the new text.
  EXPECT_EQ(FindAndReplace("abab", "ab", ""), "ab");
}

}  // namespace
}  // namespace quillon::testing
