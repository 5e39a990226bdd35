// Torus titles, file names and header lines, as quillon-gen and the window
// write them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/names/torus_names.h"

namespace quillon::testing {
namespace {

// Lines first to first + count - 1 (0-based) of an output, each with its CR LF.
std::string LinesAt(const std::string& text, size_t first, size_t count) {
  size_t start = 0;
  // Each round moves start past one CR LF, the + 2 covering both characters. The text must hold at
  // least first + count line ends, since the result of find is used without a test for npos.
  for (size_t i = 0; i < first; ++i) start = text.find("\r\n", start) + 2;
  size_t end = start;
  // The end also goes past a CR LF, so the piece keeps its line ends and can be compared with what
  // Lines builds. With first 0 and count 2 it is the title and the name line.
  for (size_t i = 0; i < count; ++i) end = text.find("\r\n", end) + 2;
  return text.substr(start, end - start);
}

// Takes the list by value, so the insertion changes a copy and leaves the arguments of the test
// parameter as they are. The type goes to the front and the options of the case follow it.
std::vector<std::string> Torus(std::vector<std::string> args) {
  args.insert(args.begin(), {"--type", "torus"});
  return args;
}

// One run of the generator and the first two lines it must write. Options a case leaves out take
// their defaults: radii 2 and 1, the inside kind and a quarter of 16 divisions.
struct NameCase {
  const char* name;
  std::vector<std::string> args;
  std::string titleAndName;
};

class TorusNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TorusNames, TitleAndNameLine) {
  const GenResult r = RunGen(Torus(GetParam().args));
  // Stops the test when the run fails, so LinesAt is not asked for lines that an error run may not
  // have written. The error text goes into the failure report.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LinesAt(r.out, 0, 2), GetParam().titleAndName);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TorusNames,
    ::testing::Values(
        NameCase{"Half",
                 {"--major", "2", "--tube", "1", "--torus-kind", "inside"},
                 Lines({"0 Torus Inside  1 x 0.5000 x 0.25", "0 Name: t04i5000.dat"})},
        NameCase{"OneOfSixteen",
                 {"--major", "3", "--tube", "1", "--segments", "1"},
                 Lines({"0 Torus Inside  1 x 0.3333 x 0.0625", "0 Name: t01i3333.dat"})},
        NameCase{"HiResOutside",
                 {"--major", "4", "--tube", "1", "--divisions", "48", "--segments", "2-4",
                  "--torus-kind", "outside"},
                 Lines({"0 Hi-Res Torus Outside  1 x 0.2500 x 0.5", "0 Name: 48\\t24o2500.dat"})},
        NameCase{"WholeTubeKeepsFractionOne",
                 {"--major", "4", "--tube", "1", "--segments", "4-4", "--torus-kind", "tube"},
                 Lines({"0 Torus Tube  1 x 0.2500 x 1", "0 Name: t16q2500.dat"})},
        NameCase{"Twentieth",
                 {"--major", "20", "--tube", "1"},
                 Lines({"0 Torus Inside  1 x 0.0500 x 0.25", "0 Name: t04i0500.dat"})},
        NameCase{"RatioOne",
                 {"--major", "2", "--tube", "2", "--torus-kind", "outside"},
                 Lines({"0 Torus Outside  1 x 1.0000 x 0.25", "0 Name: r04o1000.dat"})},
        NameCase{"RatioOneAndAHalf",
                 {"--major", "2", "--tube", "3"},
                 Lines({"0 Torus Outside  1 x 1.5000 x 0.25", "0 Name: r04o1500.dat"})},
        NameCase{"RatioAboveOneWithAnotherKind",
                 {"--major", "2", "--tube", "3", "--torus-kind", "inside"},
                 Lines({"0 Torus Inside  1 x 1.5000 x 0.25", "0 Name: r04i1500.dat"})},
        NameCase{"Custom360KeepsLastTwoDigits",
                 {"--major", "4", "--tube", "1", "--divisions", "360", "--segments", "4-4",
                  "--torus-kind", "tube"},
                 Lines({"0 Custom Torus Tube  1 x 0.2500 x 1", "0 Name: 360\\t60q2500.dat"})},
        NameCase{"HundredStepsGiveDoubleZero",
                 {"--divisions", "100", "--segments", "4-4"},
                 Lines({"0 Custom Torus Inside  1 x 0.5000 x 1", "0 Name: 100\\t00i5000.dat"})},
        NameCase{"TwelveSteps",
                 {"--divisions", "48"},
                 Lines({"0 Hi-Res Torus Inside  1 x 0.5000 x 0.25", "0 Name: 48\\t12i5000.dat"})},
        NameCase{"TypedWholeSize",
                 {"--size", "2"},
                 Lines({"0 Torus Inside  1 x 2.0000 x 0.25", "0 Name: r04i2000.dat"})},
        NameCase{"TypedSizeTakesOneUnitsDigit",
                 {"--size", "12.5"},
                 Lines({"0 Torus Inside  1 x 12.5000 x 0.25", "0 Name: r04i2500.dat"})},
        NameCase{"TypedDecimalsAreCutNotRounded",
                 {"--size", "0.33335"},
                 Lines({"0 Torus Inside  1 x 0.3333 x 0.25", "0 Name: t04i3333.dat"})},
        NameCase{"CommaLocale",
                 {"--decimal-symbol", ",", "--size", "0,5"},
                 Lines({"0 Torus Inside  1 x 0.5000 x 0.25", "0 Name: t04i5000.dat"})}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  std::vector<std::string> args;
  std::string header;  // from the title to the empty line before the body
};

class TorusHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(TorusHeaders, WholeHeader) {
  const GenResult r = RunGen(Torus(GetParam().args));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& header = GetParam().header;
  // The body is left out of the comparison: the header is matched as a prefix of the output,
  // character for character, with its line ends.
  EXPECT_EQ(r.out.substr(0, header.size()), header);
  // The expected text ends with the empty line, so a 0 right after it would be one more header
  // line that the case does not list.
  EXPECT_NE(r.out.substr(header.size(), 1), "0") << "the body follows the header";
}

// The sweep line writes = when the decimal is exact, as in 4/16 = 0.25, and ~ when it is rounded,
// as in 1/6 ~ 0.1667. The ratio fills two places of the second edge line in its four-decimal form,
// so 1 / 2.5 gives 0.4000, while the radius lines show 2.5 as it is. With --pov one marker line is
// added at the end, before the empty line. Input with a decimal comma still gives points in the
// file.
INSTANTIATE_TEST_SUITE_P(
    Headers, TorusHeaders,
    ::testing::Values(
        HeaderCase{"Plain",
                   {},
                   Lines({"0 Torus Inside  1 x 0.5000 x 0.25", "0 Name: t04i5000.dat",
                          "0 Author: Quillon", "0 Unofficial Primitive", "", "0 BFC CERTIFY CCW",
                          "", "0 Major Radius: 2", "0 Tube(Minor) Radius: 1",
                          "0 Segments(Sweep): 4/16 = 0.25",
                          "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                          "0 1 12  1 0 0  0.5000 0 0  0 0 0.5000  0 1 0  4-4edge.dat", ""})},
        HeaderCase{"RayTracerMarker",
                   {"--pov", "--winding", "cw"},
                   Lines({"0 Torus Inside  1 x 0.5000 x 0.25", "0 Name: t04i5000.dat",
                          "0 Author: Quillon", "0 Unofficial Primitive", "", "0 BFC CERTIFY CW", "",
                          "0 Major Radius: 2", "0 Tube(Minor) Radius: 1",
                          "0 Segments(Sweep): 4/16 = 0.25",
                          "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                          "0 1 12  1 0 0  0.5000 0 0  0 0 0.5000  0 1 0  4-4edge.dat",
                          "0 L3P IFNOTPOV", ""})},
        HeaderCase{"RoundedSweepIsApproximate",
                   {"--divisions", "6", "--segments", "1"},
                   Lines({"0 Custom Torus Inside  1 x 0.5000 x 0.1667", "0 Name: 6\\t01i5000.dat",
                          "0 Author: Quillon", "0 Unofficial Primitive", "", "0 BFC CERTIFY CCW",
                          "", "0 Major Radius: 2", "0 Tube(Minor) Radius: 1",
                          "0 Segments(Sweep): 1/6 ~ 0.1667",
                          "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                          "0 1 12  1 0 0  0.5000 0 0  0 0 0.5000  0 1 0  4-4edge.dat", ""})},
        HeaderCase{"CommaLocaleWritesPoints",
                   {"--decimal-symbol", ",", "--major", "2,5", "--tube", "1", "--divisions", "48",
                    "--segments", "2-4", "--torus-kind", "tube"},
                   Lines({"0 Hi-Res Torus Tube  1 x 0.4000 x 0.5", "0 Name: 48\\t24q4000.dat",
                          "0 Author: Quillon", "0 Unofficial Primitive", "", "0 BFC CERTIFY CCW",
                          "", "0 Major Radius: 2.5", "0 Tube(Minor) Radius: 1",
                          "0 Segments(Sweep): 24/48 = 0.5",
                          "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                          "0 1 12  1 0 0  0.4000 0 0  0 0 0.4000  0 1 0  4-4edge.dat", ""})}),
    [](const auto& info) { return std::string(info.param.name); });

class TorusSizeTest : public FormTest {
 protected:
  // The quarter text is the one thing in which the comma fixture differs from this one, and the
  // decimal symbol in the run settings follows from it.
  explicit TorusSizeTest(std::string quarter = "0.25") : FormTest(std::move(quarter)) {
    // Selected before each test body runs, so the tests start from the default radii and a size
    // box that shows their ratio, 0.5.
    form.ComboType.Select(kTorus);
  }
  // The size text as the run names the torus and leaves it in the box.
  std::string Corrected(const std::string& size) {
    // Reads the symbol through the same settings a run uses, so the helper serves both the point
    // and the comma fixture.
    return TorusSizeToFourDecimals(size, ReadRunSettings(form).decimalSymbol);
  }
};

// A whole number gets the symbol and four zeros, and a short fraction is padded. Longer ones are
// cut: 0.99999 stays 0.9999, where rounding would give 1.0000 and with it a name that starts with
// r. The part before the symbol is kept as typed, so .5 gets no zero in front and 12.5 keeps both
// digits; the drop to one units digit belongs to the file name.
TEST_F(TorusSizeTest, PadsOrCutsToFourDecimals) {
  EXPECT_EQ(Corrected("2"), "2.0000");
  EXPECT_EQ(Corrected("0.5"), "0.5000");
  EXPECT_EQ(Corrected(".5"), ".5000");
  EXPECT_EQ(Corrected("0.33335"), "0.3333");
  EXPECT_EQ(Corrected("0.99999"), "0.9999");
  EXPECT_EQ(Corrected("12.5"), "12.5000");
}

class CommaTorusSizeTest : public TorusSizeTest {
 protected:
  CommaTorusSizeTest() : TorusSizeTest("0,25") {}
};

// The symbol must be right in both cases: 0,5 already holds one that has to be recognised, while 2
// has none and gets it added.
TEST_F(CommaTorusSizeTest, UsesTheLocaleSymbol) {
  EXPECT_EQ(Corrected("0,5"), "0,5000");
  EXPECT_EQ(Corrected("2"), "2,0000");
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  // Empty lines stay in the list as empty strings, so an index is the 0-based line number of the
  // output. Text after the last CR LF is not added. The variable end gets its value in the loop
  // condition, before the body or the step reads it.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// A typed size names the file and fills the header, while the body and the
// box after the run follow the two radii.
TEST_F(TorusSizeTest, TypedSizeNamesButDoesNotShapeTheBody) {
  // For a torus the size can be typed but not moved with the bar, since the radii have bars of
  // their own.
  EXPECT_TRUE(form.Size_TextBox.Enabled);
  EXPECT_FALSE(form.Size_VScroll.Enabled);
  // Switched on before both runs, so the comparison below also covers the ray-tracer block and not
  // just the header and body.
  form.OptionsMenuPOV.Press();
  // The first run, at the ratio 0.5 of the radii, is the pattern for the second one.
  std::vector<std::string> expected = SplitLines(Generate());
  TypeAndLeave(form.Size_TextBox, "0.33335");
  // Leaving the box does not shorten the text, so the cut to 0.3333 seen below is made by the run
  // itself.
  ASSERT_EQ(form.Size_TextBox.Text(), "0.33335");
  const std::vector<std::string> typed = SplitLines(Generate());
  // These three header lines are where the typed size may show. Comparing the full lists then
  // proves that the body and the ray-tracer block did not change with it.
  expected[0] = "0 Torus Inside  1 x 0.3333 x 0.25";
  expected[1] = "0 Name: t04i3333.dat";
  // Index 11 is the second edge line, counted with the two empty lines of the header. A new header
  // line above it would move this index.
  expected[11] = "0 1 12  1 0 0  0.3333 0 0  0 0 0.3333  0 1 0  4-4edge.dat";
  EXPECT_EQ(typed, expected);
  EXPECT_EQ(form.PrimFileName, "t04i3333.dat");
  // After the run the box holds 1 / 2 as plain 0.5, neither the typed text nor the four-decimal
  // form of the header.
  EXPECT_EQ(form.Size_TextBox.Text(), "0.5");
  EXPECT_TRUE(services.messages.empty());
}

// The text is set without leaving the box, so it is the OK handler that meets it. The handler
// returns false, reports one message and leaves the output box hidden.
TEST_F(TorusSizeTest, SizeThatIsNotANumberFailsTheRun) {
  form.Size_TextBox.SetText("abc");
  EXPECT_FALSE(OkButton_Click(form));
  EXPECT_EQ(services.messages, std::vector<std::string>{kRunFailedMessage});
  EXPECT_FALSE(form.RichTextBox.Visible);
}

}  // namespace
}  // namespace quillon::testing
