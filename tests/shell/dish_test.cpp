// The dish illustration: whole files from quillon-gen, and the origin mark
// that a dish run turns on.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "gen_runner.h"

namespace quillon::testing {
namespace {

// The note lines that follow the header in every case. They don't change with the size or the
// divisions, so the text for size 1 also stands in the files for sizes 2 and 3.
const std::string kComments =
    Lines({"0 Dish function not ready yet.", "0 This example uses spheres for illustration.",
           "0   Red sphere is the true radius.",
           "0   Transparent sphere is the approximate size of the dish.",
           "0   Note: When size=1, dish1=4-8sphere. Increase size and press OK"});

// R = 1: the true sphere and the dish coincide.
const std::string kSize1References = Lines({"1 1  0 0 0  1 0 0  0 1 0  0 0 1 4-4edge.dat",
                                            "1 4  0 0 0  1 0 0  0 -1 0  0 0 1 4-8sphe.dat",
                                            "1 40  0 0 0  1 0 0  0 -1 0  0 0 1 4-8sphe.dat"});

class DishFiles : public ::testing::TestWithParam<GenCase> {};

// Each case lists only the options that differ from the default dish of size 1; the type is always
// put in front of them.
TEST_P(DishFiles, AreWrittenWhole) {
  std::vector<std::string> args = {"--type", "dish"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const GenResult r = RunGen(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
}

// The radius R of the true sphere follows from a dish of size N that is 1 high: R = (N x N + 1) /
// 2. Size 2 gives 2.5 and size 3 gives 5. The sphere is moved up by R - 1, so 1.5 and 4, which
// puts its lowest point at Y -1. The sphere in colour 40 keeps N across and 1 in height, and at
// size 1 both spheres have the same matrix. With 48 divisions only the title, the name and the
// folder of the referenced parts change.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DishFiles,
    ::testing::Values(
        GenCase{"Size1",
                {},
                FileHeader("0 Dish  1 x 0.25", "0 Name: 1-4dish1.dat") + kComments +
                    kSize1References + kTrailer},
        GenCase{"Size2",
                {"--size", "2"},
                FileHeader("0 Dish  2 x 0.25", "0 Name: 1-4dish2.dat") + kComments +
                    Lines({"1 1  0 0 0  2 0 0  0 1 0  0 0 2 4-4edge.dat",
                           "1 4  0 1.5 0  2.5 0 0  0 -2.5 0  0 0 2.5 4-8sphe.dat",
                           "1 40  0 0 0  2 0 0  0 -1 0  0 0 2 4-8sphe.dat"}) +
                    kTrailer},
        GenCase{"Size3",
                {"--size", "3"},
                FileHeader("0 Dish  3 x 0.25", "0 Name: 1-4dish3.dat") + kComments +
                    Lines({"1 1  0 0 0  3 0 0  0 1 0  0 0 3 4-4edge.dat",
                           "1 4  0 4 0  5 0 0  0 -5 0  0 0 5 4-8sphe.dat",
                           "1 40  0 0 0  3 0 0  0 -1 0  0 0 3 4-8sphe.dat"}) +
                    kTrailer},
        GenCase{"HiRes",
                {"--divisions", "48"},
                FileHeader("0 Hi-Res Dish  1 x 0.25", "0 Name: 48\\1-4dish1.dat") + kComments +
                    Lines({"1 1  0 0 0  1 0 0  0 1 0  0 0 1 48\\4-4edge.dat",
                           "1 4  0 0 0  1 0 0  0 -1 0  0 0 1 48\\4-8sphe.dat",
                           "1 40  0 0 0  1 0 0  0 -1 0  0 0 1 48\\4-8sphe.dat"}) +
                    kTrailer},
        // The POV alternative; its commas come from the comma mark.
        GenCase{"Pov",
                {"--pov"},
                FileHeader("0 Dish  1 x 0.25", "0 Name: 1-4dish1.dat") +
                    Lines({"0 L3P IFNOTPOV", ""}) + kComments + kSize1References +
                    Lines({"", "0 L3P ELSEPOV", "0       //POV code goes here",
                           "0       //sphere{x1,y1,z1,Radius clipped_by{box{x2,y2,z2,x3,y3,x3}}}",
                           "0 L3P ENDPOV"}) +
                    kTrailer}),
    [](const auto& info) { return std::string(info.param.name); });

// R = 2.5 is written with a point in a comma locale too, while the note keeps
// its comma: the same file whatever the locale.
TEST(DishCommaLocale, WritesTheSameFile) {
  // The point run is first checked for the two spots that matter, the comma in the note and the
  // point in 2.5. Without these checks two equally wrong files would still compare as equal below.
  const GenResult point = RunGen({"--type", "dish", "--size", "2"});
  EXPECT_NE(point.out.find("size=1, dish1"), std::string::npos);
  EXPECT_NE(point.out.find("1 4  0 1.5 0  2.5 0 0  0 -2.5 0  0 0 2.5 4-8sphe.dat"),
            std::string::npos);
  EXPECT_EQ(RunGen({"--type", "dish", "--size", "2", "--decimal-symbol", ","}).out, point.out);
}

// Selects the type but generates nothing, so the tests can tell the effect of choosing a dish from
// the effect of running one.
class DishForm : public FormTest {
 protected:
  DishForm() { form.ComboType.Select(kDish); }
};

// The mark has to be off beforehand, or the first check would prove nothing. The second run shows
// that the mark is set and not toggled.
TEST_F(DishForm, TurnsTheOriginMarkOnAndLeavesItOn) {
  ASSERT_FALSE(form.OptionsMenuDisplayOrigin.Checked);
  Generate();
  EXPECT_TRUE(form.OptionsMenuDisplayOrigin.Checked);
  Generate();
  EXPECT_TRUE(form.OptionsMenuDisplayOrigin.Checked);
}

// The fixture has already selected the dish once. That the mark is still off after a disc run
// shows that selecting the type doesn't touch it.
TEST_F(DishForm, OtherTypesLeaveTheOriginMarkAlone) {
  form.ComboType.Select(kDisc);
  Generate();
  EXPECT_FALSE(form.OptionsMenuDisplayOrigin.Checked);
}

}  // namespace
}  // namespace quillon::testing
