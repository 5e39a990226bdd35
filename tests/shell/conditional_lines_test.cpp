// Conditional lines of cones and cylinders: whole files from quillon-gen,
// with the original-style option on (the start-up state) and off.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "gen_runner.h"

namespace quillon::testing {
namespace {

// Four faces cover a quarter of a circle of 16 steps. Corners lie at multiples of 22.5 degrees,
// rounded to four places: 0.9239 is the cosine and 0.3827 the sine of the first step. Both rings
// have radius 1, at heights 0 and 1.
const std::string kCylinderQuarterBody =
    Lines({"4 16 0.9239 0 0.3827 1 0 0 1 1 0 0.9239 1 0.3827",
           "4 16 0.7071 0 0.7071 0.9239 0 0.3827 0.9239 1 0.3827 0.7071 1 0.7071",
           "4 16 0.3827 0 0.9239 0.7071 0 0.7071 0.7071 1 0.7071 0.3827 1 0.9239",
           "4 16 0 0 1 0.3827 0 0.9239 0.3827 1 0.9239 0 1 1"});

const std::string kConeQuarterBody =
    Lines({"4 16 1 1 0 0.9239 1 0.3827 1.8478 0 0.7654 2 0 0",
           "4 16 0.9239 1 0.3827 0.7071 1 0.7071 1.4142 0 1.4142 1.8478 0 0.7654",
           "4 16 0.7071 1 0.7071 0.3827 1 0.9239 0.7654 0 1.8478 1.4142 0 1.4142",
           "4 16 0.3827 1 0.9239 0 1 1 0 0 2 0.7654 0 1.8478"});

// At size 0 the top ring shrinks to the point 0 1 0. The two upper corners of each face fall
// together, which leaves faces of three corners.
const std::string kApexConeQuarterBody =
    Lines({"3 16 0 1 0 0.9239 0 0.3827 1 0 0", "3 16 0 1 0 0.7071 0 0.7071 0.9239 0 0.3827",
           "3 16 0 1 0 0.3827 0 0.9239 0.7071 0 0.7071", "3 16 0 1 0 0 0 1 0.3827 0 0.9239"});

// Four faces have five edges, since both open ends count. Each line gives the edge's upper and
// lower point, then the upper points of the positions before and after it. At the ends one of
// these lies outside the quarter: the first line uses -22.5 degrees, 0.9239 1 -0.3827.
const std::string kCylinderQuarterSection =
    Lines({"", "0 conditional lines", "5 24 1 1 0 1 0 0 0.9239 1 -0.3827 0.9239 1 0.3827",
           "5 24 0.9239 1 0.3827 0.9239 0 0.3827 1 1 0 0.7071 1 0.7071",
           "5 24 0.7071 1 0.7071 0.7071 0 0.7071 0.9239 1 0.3827 0.3827 1 0.9239",
           "5 24 0.3827 1 0.9239 0.3827 0 0.9239 0.7071 1 0.7071 0 1 1",
           "5 24 0 1 1 0 0 1 0.3827 1 0.9239 -0.3827 1 0.9239"});

// Apex cone: the control points lie on the bottom circle. With the tangent
// option they stay there too, since its multiplier Rt + 1 is 1 for size 0.
const std::string kApexConeQuarterSection =
    Lines({"", "0 conditional lines", "5 24 0 1 0 1 0 0 0.9239 0 -0.3827 0.9239 0 0.3827",
           "5 24 0 1 0 0.9239 0 0.3827 1 0 0 0.7071 0 0.7071",
           "5 24 0 1 0 0.7071 0 0.7071 0.9239 0 0.3827 0.3827 0 0.9239",
           "5 24 0 1 0 0.3827 0 0.9239 0.7071 0 0.7071 0 0 1",
           "5 24 0 1 0 0 0 1 0.3827 0 0.9239 -0.3827 0 0.9239"});

class ConditionalLineFiles : public ::testing::TestWithParam<GenCase> {};

TEST_P(ConditionalLineFiles, AreWrittenWhole) {
  const GenResult r = RunGen(GetParam().args);
  EXPECT_EQ(r.status, 0) << r.err;
  // The whole file is compared as one string, so header, blanks, line breaks, order of lines and
  // trailer all count.
  EXPECT_EQ(r.out, GetParam().expected);
}

// Coordinates are multiplied after rounding, which shows in the cone of size 2: 3 x 0.9239 gives
// 2.7717, where the unrounded cosine would give 2.7716. In the same way its tangent point is
// 0.8285 and not 0.8284. The tangent option moves only the two control points outside the open
// ends. For six divisions they go from 0.5 1 -0.866 to 1 1 -1.732 and from -1 1 0 to -2 1 0.
INSTANTIATE_TEST_SUITE_P(
    Quarter16, ConditionalLineFiles,
    ::testing::Values(
        GenCase{"Cylinder",
                {"--type", "cylinder"},
                FileHeader("0 Cylinder 0.25", "0 Name: 1-4cyli.dat") + kCylinderQuarterBody +
                    kCylinderQuarterSection + kTrailer},
        // Rt = 1.08239220029239: 0.9239 x Rt rounds to 1; the lines between
        // the open ends stay as they are.
        GenCase{"CylinderTangentEnds",
                {"--type", "cylinder", "--tangent-ends"},
                FileHeader("0 Cylinder 0.25", "0 Name: 1-4cyli.dat") + kCylinderQuarterBody +
                    Lines({"", "0 conditional lines",
                           "5 24 1 1 0 1 0 0 1 1 -0.4142 0.9239 1 0.3827",
                           "5 24 0.9239 1 0.3827 0.9239 0 0.3827 1 1 0 0.7071 1 0.7071",
                           "5 24 0.7071 1 0.7071 0.7071 0 0.7071 0.9239 1 0.3827 0.3827 1 0.9239",
                           "5 24 0.3827 1 0.9239 0.3827 0 0.9239 0.7071 1 0.7071 0 1 1",
                           "5 24 0 1 1 0 0 1 0.3827 1 0.9239 -0.4142 1 1"}) +
                    kTrailer},
        GenCase{"ConeOfSize1",
                {"--type", "cone", "--size", "1"},
                FileHeader("0 Cone  1 x 0.25", "0 Name: 1-4con1.dat") + kConeQuarterBody +
                    Lines({"", "0 conditional lines",
                           "5 24 1 1 0 2 0 0 0.9239 1 -0.3827 0.9239 1 0.3827",
                           "5 24 0.9239 1 0.3827 1.8478 0 0.7654 1 1 0 0.7071 1 0.7071",
                           "5 24 0.7071 1 0.7071 1.4142 0 1.4142 0.9239 1 0.3827 0.3827 1 0.9239",
                           "5 24 0.3827 1 0.9239 0.7654 0 1.8478 0.7071 1 0.7071 0 1 1",
                           "5 24 0 1 1 0 0 2 0.3827 1 0.9239 -0.3827 1 0.9239"}) +
                    kTrailer},
        // Rt = 2 / cos 22.5 degrees; the bottom circle has radius 3.
        GenCase{"ConeOfSize2TangentEnds",
                {"--type", "cone", "--size", "2", "--tangent-ends"},
                FileHeader("0 Cone  2 x 0.25", "0 Name: 1-4con2.dat") +
                    Lines({"4 16 2 1 0 1.8478 1 0.7654 2.7717 0 1.1481 3 0 0",
                           "4 16 1.8478 1 0.7654 1.4142 1 1.4142 2.1213 0 2.1213 2.7717 0 1.1481",
                           "4 16 1.4142 1 1.4142 0.7654 1 1.8478 1.1481 0 2.7717 2.1213 0 2.1213",
                           "4 16 0.7654 1 1.8478 0 1 2 0 0 3 1.1481 0 2.7717", "",
                           "0 conditional lines", "5 24 2 1 0 3 0 0 2 1 -0.8285 1.8478 1 0.7654",
                           "5 24 1.8478 1 0.7654 2.7717 0 1.1481 2 1 0 1.4142 1 1.4142",
                           "5 24 1.4142 1 1.4142 2.1213 0 2.1213 1.8478 1 0.7654 0.7654 1 1.8478",
                           "5 24 0.7654 1 1.8478 1.1481 0 2.7717 1.4142 1 1.4142 0 1 2",
                           "5 24 0 1 2 0 0 3 0.7654 1 1.8478 -0.8285 1 2"}) +
                    kTrailer},
        GenCase{"ConeOfSize0",
                {"--type", "cone", "--size", "0"},
                FileHeader("0 Cone  0 x 0.25", "0 Name: 1-4con0.dat") + kApexConeQuarterBody +
                    kApexConeQuarterSection + kTrailer},
        GenCase{"ConeOfSize0TangentEnds",
                {"--type", "cone", "--size", "0", "--tangent-ends"},
                FileHeader("0 Cone  0 x 0.25", "0 Name: 1-4con0.dat") + kApexConeQuarterBody +
                    kApexConeQuarterSection + kTrailer},
        // Six divisions, two steps: Rt = 1 / cos 60 degrees, read back as 2.
        GenCase{"CustomCylinderTangentEnds",
                {"--type", "cylinder", "--divisions", "6", "--tangent-ends"},
                FileHeader("0 Custom Cylinder 0.25", "0 Name: 6\\2-6cyli.dat") +
                    Lines({"4 16 0.5 0 0.866 1 0 0 1 1 0 0.5 1 0.866",
                           "4 16 -0.5 0 0.866 0.5 0 0.866 0.5 1 0.866 -0.5 1 0.866", "",
                           "0 conditional lines", "5 24 1 1 0 1 0 0 1 1 -1.732 0.5 1 0.866",
                           "5 24 0.5 1 0.866 0.5 0 0.866 1 1 0 -0.5 1 0.866",
                           "5 24 -0.5 1 0.866 -0.5 0 0.866 0.5 1 0.866 -2 1 0"}) +
                    kTrailer}),
    [](const auto& info) { return std::string(info.param.name); });

// The section of a text: from its empty line before "0 conditional lines" up
// to the trailer.
std::string Section(const std::string& text) {
  // The match begins with the break that ends the last face line. Skipping its two bytes makes the
  // piece start with the empty line, as the expected lists do. The heading must be in the text.
  const size_t start = text.find("\r\n\r\n0 conditional lines") + 2;
  // Adding 2 takes in the break that ends the last conditional line but not the empty line before
  // the trailer. Searching from the back finds the trailer itself.
  return text.substr(start, text.rfind("\r\n\r\n0 end of file ") + 2 - start);
}

TEST(WholeCircleConditionalLines, LeaveOutTheClosingPositionAndMoveNoControlPoint) {
  const GenResult on = RunGen({"--type", "cylinder", "--segments", "4-4"});
  // Sixteen lines, not seventeen: position 16 would repeat position 0. The first line's control
  // point at -22.5 degrees is the true neighbour here, and the last line's second one is position
  // 0 again, 1 1 0.
  EXPECT_EQ(Section(on.out),
            Lines({"", "0 conditional lines", "5 24 1 1 0 1 0 0 0.9239 1 -0.3827 0.9239 1 0.3827",
                   "5 24 0.9239 1 0.3827 0.9239 0 0.3827 1 1 0 0.7071 1 0.7071",
                   "5 24 0.7071 1 0.7071 0.7071 0 0.7071 0.9239 1 0.3827 0.3827 1 0.9239",
                   "5 24 0.3827 1 0.9239 0.3827 0 0.9239 0.7071 1 0.7071 0 1 1",
                   "5 24 0 1 1 0 0 1 0.3827 1 0.9239 -0.3827 1 0.9239",
                   "5 24 -0.3827 1 0.9239 -0.3827 0 0.9239 0 1 1 -0.7071 1 0.7071",
                   "5 24 -0.7071 1 0.7071 -0.7071 0 0.7071 -0.3827 1 0.9239 -0.9239 1 0.3827",
                   "5 24 -0.9239 1 0.3827 -0.9239 0 0.3827 -0.7071 1 0.7071 -1 1 0",
                   "5 24 -1 1 0 -1 0 0 -0.9239 1 0.3827 -0.9239 1 -0.3827",
                   "5 24 -0.9239 1 -0.3827 -0.9239 0 -0.3827 -1 1 0 -0.7071 1 -0.7071",
                   "5 24 -0.7071 1 -0.7071 -0.7071 0 -0.7071 -0.9239 1 -0.3827 -0.3827 1 -0.9239",
                   "5 24 -0.3827 1 -0.9239 -0.3827 0 -0.9239 -0.7071 1 -0.7071 0 1 -1",
                   "5 24 0 1 -1 0 0 -1 -0.3827 1 -0.9239 0.3827 1 -0.9239",
                   "5 24 0.3827 1 -0.9239 0.3827 0 -0.9239 0 1 -1 0.7071 1 -0.7071",
                   "5 24 0.7071 1 -0.7071 0.7071 0 -0.7071 0.3827 1 -0.9239 0.9239 1 -0.3827",
                   "5 24 0.9239 1 -0.3827 0.9239 0 -0.3827 0.7071 1 -0.7071 1 1 0"}));
  // A closed circle has no open end, so the tangent option has no control point to move and both
  // files must be equal to the byte.
  EXPECT_EQ(RunGen({"--type", "cylinder", "--segments", "4-4", "--tangent-ends"}).out, on.out);
  // A custom whole circle too.
  const std::vector<std::string> custom = {"--type", "cylinder",   "--divisions",
                                           "6",      "--segments", "4-4"};
  // The copy keeps all arguments the same, so that the added option is the only difference between
  // the two runs.
  std::vector<std::string> customOff = custom;
  customOff.push_back("--tangent-ends");
  EXPECT_EQ(RunGen(customOff).out, RunGen(custom).out);
}

class ConditionalLinesForm : public FormTest {
 protected:
  // The text for a quarter is handed on to FormTest, which lets CommaLocale run the same form with
  // "0,25" as its number style.
  explicit ConditionalLinesForm(std::string quarter = "0.25") : FormTest(std::move(quarter)) {
    form.ComboType.Select(kCylinder);
  }
};

// Five positions, index 0 to 4: the lower bar goes 0, 1/4, ... of the width,
// after the main loop has left it at its starting point.
TEST_F(ConditionalLinesForm, LowerBarFollowsTheSection) {
  std::vector<int> lower;
  // The bar's end is noted at every redraw, so the list holds the whole course of the bar and not
  // just where it stops. The hook must be in place before Generate runs.
  form.Picture1.Redraw = [&lower](const ProgressPanel& p) { lower.push_back(p.LowerBarEnd); };
  Generate();
  const int w = form.Picture1.Width;
  // The four leading 1s are redraws of the main loop; the five values after them belong to the
  // section. Multiplying before dividing matters in 3 * w / 4: for a width of 10 it gives 7, while
  // 3 * (w / 4) would give 6.
  EXPECT_EQ(lower, (std::vector<int>{1, 1, 1, 1, 0, w / 4, w / 2, 3 * w / 4, w}));
}

class CommaLocale : public ConditionalLinesForm {
 protected:
  CommaLocale() : ConditionalLinesForm("0,25") {}
};

// The tangent radius goes through its number text and back in the locale's
// form; the file still carries points.
TEST_F(CommaLocale, TangentEndsMatchThePointLocale) {
  // The test stops here if the form has not taken up the comma. With a point the files would match
  // as well and say nothing about the conversion.
  ASSERT_EQ(form.DecimalSymbol.Text(), ",");
  // The option starts switched on, so one press turns it off, the state that --tangent-ends asks
  // for in the command-line run.
  form.mnuOldStyleCyli.Press();
  EXPECT_EQ(Generate(), RunGen({"--type", "cylinder", "--tangent-ends"}).out);
  // Equal files are not enough: the form must also have got through without showing a message.
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace quillon::testing
