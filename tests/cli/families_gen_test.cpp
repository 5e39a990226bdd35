// The new primitive families and the library's conventions through
// quillon-gen: whole files, refusals, and the names and headers the
// conventions give the older types.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fixture_files.h"
#include "gen_runner.h"
#include "output_text.h"
#include "temp_folder.h"
#include "test_data.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Every family at 16 and 48 divisions, and 8 where it has them, with the
// conventions on and off: the fixtures hold the whole expected files.
TEST(FamiliesGenTest, WholeFilesOfEveryFamily) { ExpectFixturesMadeWhole("families", 40); }

// These checks read the stored fixtures and run no generator, so they hold the expected files
// themselves to values that can be worked out by hand. Fixtures remade from wrong geometry would
// still match the generator that made them, but would fail here.
TEST(FamiliesGenTest, WorkedValuesAreInTheFiles) {
  const std::string sphere = ReadTestData("families/sphe-16-1-8.dat");
  // The point lies on the unit sphere: 0.7836² + 0.4393² + 0.4393² = 0.6140 + 0.1930 + 0.1930 =
  // 1.0000.
  EXPECT_NE(sphere.find(" 0.7836 0.4393 0.4393 "), std::string::npos);
  const std::string tangent = ReadTestData("families/tang-16-1-4.dat");
  // One of 16 steps is 22.5°. The tangents at both ends of the step meet at (1, tan 11.25°) = (1,
  // 0.1989), the middle corner here; the last corner is (cos 22.5°, sin 22.5°) = (0.9239, 0.3827).
  EXPECT_NE(tangent.find("\r\n3 16 1 0 0 1 0 0.1989 0.9239 0 0.3827\r\n"), std::string::npos);
  // Each matrix is a turn about the y axis, with five decimals where the coordinates have four:
  // 67.5°, 45°, 90° and 180°. For the first, cos 67.5° = 0.38268 and sin 67.5° = 0.92388.
  const std::string ring = ReadTestData("families/ering-16-4-4-conventions.dat");
  for (const char* matrix : {" 0.38268 0 -0.92388 0 1 0 0.92388 0 0.38268 ",
                             " 0.70711 0 -0.70711 0 1 0 0.70711 0 0.70711 ", " 0 0 -1 0 1 0 1 0 0 ",
                             " -1 0 0 0 1 0 0 0 -1 "})
    EXPECT_NE(ring.find(matrix), std::string::npos) << matrix;
}

// Family bodies go through the output lines of every body: leading zeros
// removed when asked, the locale's decimal symbol written as a point.
TEST(FamiliesGenTest, LeadingZerosAndTheDecimalSymbol) {
  const GenResult r = RunGen({"--type", "adapter-ring", "--rlz", "--decimal-symbol", ","});
  EXPECT_EQ(r.status, 0) << r.err;
  // The 40 characters include the carriage return, so the title must end right there. Its 0.25
  // keeps the leading zero: --rlz changes the numbers of the body, not the title.
  EXPECT_EQ(r.out.substr(0, 40), "0 Adapter Ring Triangles to Normal 0.25\r");
  EXPECT_NE(r.out.find("\r\n1 16 0 0 0 .38268 0 -.92388 0 1 0 .92388 0 .38268 1-16chrd.dat\r\n"),
            std::string::npos);
  const GenResult point = RunGen({"--type", "sphere", "--segments", "2", "--rlz"});
  const GenResult comma =
      RunGen({"--type", "sphere", "--segments", "2", "--rlz", "--decimal-symbol", ","});
  EXPECT_NE(point.out.find(" .7836 .4393 .4393 "), std::string::npos);
  // Comparing the whole texts catches a comma anywhere in the file, not just in the point looked
  // up above.
  EXPECT_EQ(comma.out, point.out);
}

// Two cases below break one half of this rule each: 24 divisions are neither 8 nor a multiple of
// 16, and 2 steps of 48 are 1/24 of the circle, which is no number of 16ths.
constexpr const char* kTangentRule =
    "Disc Negative Tangent needs 8 divisions, or a multiple of 16 divisions and a fraction in "
    "16ths of the circle.";
// Again one case for each half: 3-4 is a fraction of 0.75 at an allowed division count, while 9
// steps of 18 are an allowed half but 18 is no multiple of 4.
constexpr const char* kSphereRule =
    "Sphere needs a multiple of 4 divisions and a fraction of 1/8, 1/4, 1/2 or the whole sphere "
    "(0.125, 0.25, 0.5 or 1).";
// The bare type fails because the default is 16 divisions. With 48 divisions a 16th is 3 steps, so
// 4 steps fail too.
constexpr const char* kHiResRingRule =
    "Adapter Ring Hi-Res to Normal is made with 48 divisions only, and a fraction in 16ths of "
    "the circle.";

// The folder is shared by all cases and must be empty after each one, so a file left by one
// refusal also fails the cases that follow it.
TEST(FamiliesGenTest, WhatAFamilyCannotMakeIsRefusedAndNothingWritten) {
  TempFolder dir;
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--type", "cylinder-sloped", "--divisions", "10"},
       "Cylinder Sloped needs a fraction that covers a whole number of steps: 0.25 of 10 "
       "divisions is 2.5 steps."},
      {{"--type", "cylinder-sloped-convex", "--segments", "3-4"},
       "Cylinder Sloped Convex covers at most half a circle (a fraction of at most 0.5)."},
      {{"--type", "disc-negative-tangent", "--divisions", "24"}, kTangentRule},
      {{"--type", "disc-negative-tangent", "--divisions", "48", "--segments", "2"}, kTangentRule},
      {{"--type", "disc-negative-truncated"},
       "Disc Negative Truncated covers less than a quarter circle (at 0.25 it is the Disc "
       "Negative)."},
      {{"--type", "sphere", "--segments", "3-4"}, kSphereRule},
      {{"--type", "sphere", "--divisions", "18", "--segments", "9"}, kSphereRule},
      {{"--type", "adapter-ring", "--divisions", "48"},
       "Adapter Ring Triangles to Normal is made with 16 divisions only."},
      {{"--type", "adapter-ring-hires"}, kHiResRingRule},
      {{"--type", "adapter-ring-hires", "--divisions", "48", "--segments", "4"}, kHiResRingRule},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Without a target the run would have no file to write, and the check for an empty folder
    // would prove nothing.
    args.insert(args.end(), {"-o", dir / "x.dat"});
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 2) << c.message;
    // The whole of standard error is compared: the message comes alone, with no program name
    // before it and no usage text after it.
    EXPECT_EQ(r.err, std::string(c.message) + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::is_empty(dir.Path())) << c.message;
  }
}

// The file as written: no trailer, the last line ended by CR LF.
TEST(LibraryConventionsGenTest, CircleGetsTheLibraryHeaderAndCcw) {
  // The default circle is a quarter of 16 divisions, hence four edges of 22.5° from (1, 0) to (0,
  // 1). The conventions change the lines above them and leave the coordinates as they are.
  const GenResult r = RunGen({"--library-conventions", "-o", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: Quillon",
                          "0 !LDRAW_ORG Unofficial_Primitive",
                          "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt", "",
                          "0 BFC CERTIFY CCW", "", "2 24 1 0 0 0.9239 0 0.3827",
                          "2 24 0.9239 0 0.3827 0.7071 0 0.7071",
                          "2 24 0.7071 0 0.7071 0.3827 0 0.9239", "2 24 0.3827 0 0.9239 0 0 1"}));
}

// The division count decides three things: the word before the title, the folder in the name line
// and the kind of primitive. 48 and 8 have a kind of their own; 24 gets the word Custom and a
// folder, but the plain kind.
TEST(LibraryConventionsGenTest, HeadersByDivisions) {
  const struct {
    std::vector<std::string> args;
    const char* start;  // the file up to its BFC line
  } cases[] = {
      {{"--type", "cylinder", "--divisions", "48"},
       "0 Hi-Res Cylinder 0.25\r\n0 Name: 48\\1-4cyli.dat\r\n0 Author: Quillon\r\n"
       "0 !LDRAW_ORG Unofficial_48_Primitive\r\n"
       "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\r\n\r\n"},
      {{"--type", "cylinder", "--divisions", "8", "--segments", "3"},
       "0 Lo-Res Cylinder 0.375\r\n0 Name: 8\\3-8cyli.dat\r\n0 Author: Quillon\r\n"
       "0 !LDRAW_ORG Unofficial_8_Primitive\r\n"
       "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\r\n\r\n"},
      {{"--type", "disc", "--divisions", "24"},
       "0 Custom Disc 0.25\r\n0 Name: 24\\6-24disc.dat\r\n0 Author: Quillon\r\n"
       "0 !LDRAW_ORG Unofficial_Primitive\r\n"
       "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\r\n\r\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--library-conventions");
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the start is compared, up to the blank line before the BFC line, so the bodies may
    // change without touching this table.
    EXPECT_EQ(r.out.substr(0, std::string(c.start).size()), c.start);
  }
}

// With the conventions a torus name starts with the whole circle divided by the part made: 6 steps
// of 48 give 48 / 6 = 08. Without them it starts with the number of steps, 06. 12 steps of 16 do
// not divide evenly and 24 divisions are left alone, so those names stay. Rings keep "ring" at
// sizes of 10 and more, and fractions of 8 are reduced where they can be (2-8 to 1-4, but not
// 3-8).
TEST(LibraryConventionsGenTest, NamesOffAndOn) {
  const struct {
    std::vector<std::string> args;
    const char *off, *on;
  } cases[] = {
      {{"--type", "ring", "--size", "10"}, "1-4rin10.dat", "1-4ring10.dat"},
      {{"--type", "ring", "--size", "99", "--divisions", "48"}, "1-4rin99.dat", "1-4ring99.dat"},
      {{"--type", "ring", "--size", "9"}, "1-4ring9.dat", "1-4ring9.dat"},
      {{"--type", "cone", "--size", "10"}, "1-4con10.dat", "1-4con10.dat"},
      {{"--type", "torus", "--divisions", "48", "--segments", "4-4"},
       "t48i5000.dat",
       "t01i5000.dat"},
      {{"--type", "torus", "--divisions", "48", "--segments", "2-4"},
       "t24i5000.dat",
       "t02i5000.dat"},
      {{"--type", "torus", "--divisions", "48", "--segments", "1-4"},
       "t12i5000.dat",
       "t04i5000.dat"},
      {{"--type", "torus", "--divisions", "48", "--segments", "6"}, "t06i5000.dat", "t08i5000.dat"},
      {{"--type", "torus", "--segments", "1"}, "t01i5000.dat", "t16i5000.dat"},
      {{"--type", "torus", "--segments", "3-4"}, "t12i5000.dat", "t12i5000.dat"},
      {{"--type", "torus", "--divisions", "24", "--segments", "4-4"},
       "t24i5000.dat",
       "t24i5000.dat"},
      {{"--type", "cylinder", "--divisions", "8"}, "2-8cyli.dat", "1-4cyli.dat"},
      {{"--type", "cylinder", "--divisions", "8", "--segments", "2-4"},
       "4-8cyli.dat",
       "2-4cyli.dat"},
      {{"--type", "cylinder", "--divisions", "8", "--segments", "3"}, "3-8cyli.dat", "3-8cyli.dat"},
      {{"--type", "cylinder", "--divisions", "24"}, "6-24cyli.dat", "6-24cyli.dat"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--name");
    const GenResult off = RunGen(args);
    EXPECT_EQ(off.out, std::string(c.off) + "\n") << off.err;
    // The second run adds this one option to the same arguments, so a difference between the two
    // names can only come from it.
    args.push_back("--library-conventions");
    const GenResult on = RunGen(args);
    EXPECT_EQ(on.out, std::string(c.on) + "\n") << on.err;
  }
}

// The name line and the file quillon-gen writes under the derived name agree
// with --name.
TEST(LibraryConventionsGenTest, NameLineAndSavedNameAgree) {
  TempFolder dir;
  const std::vector<std::string> args = {"--type",     "torus", "--divisions",          "48",
                                         "--segments", "4-4",   "--library-conventions"};
  const GenResult text = RunGen(args);
  // The name line carries the folder "48\" that --name leaves out.
  EXPECT_NE(text.out.find("\r\n0 Name: 48\\t01i5000.dat\r\n"), std::string::npos);
  std::vector<std::string> save = args;
  save.insert(save.end(), {"-d", dir.Path()});
  EXPECT_EQ(RunGen(save).status, 0);
  // The file goes straight into the given folder: the "48\" of the name line makes no subfolder.
  EXPECT_TRUE(fs::exists(dir / "t01i5000.dat"));
}

}  // namespace
}  // namespace quillon::testing
