// The library's geometry under Current Library Conventions: open ends of
// cones and cylinders, tori, ring order, names at 8 divisions and sizes of
// 100 and more, and the mixed-mode torus. Whole files are fixtures under
// tests/shell/data/library; the lines below are the worked values they must hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fixture_files.h"
#include "form_fixture.h"
#include "gen_runner.h"
#include "temp_folder.h"
#include "test_data.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Runs the generator from command-line arguments, and once through the window, and holds the
// results to values worked out by hand. The worked lines are looked up in the stored fixtures, not
// in fresh output, so they bind the generator only through the whole-file test on the same folder.
// The other tests make new output and check its text, exit status, line counts or printed name.
// Most keep their cases in a table, and a loop adds the arguments those cases share.
TEST(LibraryGeometryTest, WholeFiles) { ExpectFixturesMadeWhole("library", 19); }

// Each line stands whole in its fixture.
TEST(LibraryGeometryTest, WorkedLinesAreInTheFiles) {
  // The digits show where rounding happens. For con109 the tangent of one step, 7.5 degrees,
  // becomes 0.1317 before the size is applied: 109 x 0.1317 = 14.3553, while the unrounded tangent
  // would give 14.3501. At ratio 0.5 the plain torus has 1 + 0.5 x 0.9239 = 1.46195, written
  // 1.462; the mixed-mode torus keeps the full cosine, reaches 1.46194 and is written 1.4619.
  const struct {
    const char* file;
    const char* line;
  } cases[] = {
      // Open ends at the circumscribed corner, rounded once more after the size.
      {"cyli-16-2-4-rlz.dat", "5 24 1 1 0 1 0 0 1 1 -.4142 .9239 1 .3827"},
      {"cyli-16-2-4-rlz.dat", "5 24 -1 1 0 -1 0 0 -.9239 1 .3827 -1 1 -.4142"},
      {"con10-48-1-4.dat", "5 24 10 1 0 11 0 0 10 1 -1.317 9.914 1 1.305"},
      {"con10-16-1-4.dat", "5 24 10 1 0 11 0 0 10 1 -4.142 9.239 1 3.827"},
      {"con3-16-3-16.dat", "5 24 1.1481 1 2.7717 1.5308 0 3.6956 2.1213 1 2.1213 0 1 3.2472"},
      {"cyli-8-3-8.dat", "5 24 -0.7071 1 0.7071 -0.7071 0 0.7071 0 1 1 -1.4142 1 0"},
      {"con109-48-1-4.dat", "0 Name: 48\\1-4con109.dat"},
      {"con109-48-1-4.dat", "5 24 109 1 0 110 0 0 109 1 -14.3553 108.0626 1 14.2245"},
      // Rings from the outer point of the lower angle.
      {"ring3-16-1-4.dat", "4 16 4 0 0 3.6956 0 1.5308 2.7717 0 1.1481 3 0 0"},
      {"ring3-16-1-4-cw.dat", "4 16 4 0 0 3 0 0 2.7717 0 1.1481 3.6956 0 1.5308"},
      {"ring179-16-1-4.dat", "0 Name: 1-4ring179.dat"},
      // Tori: unit values and the exact ratio.
      {"t04o5000.dat", "4 16 1.462 0.1914 0 1.3507 0.1914 0.5595 1.3859 0 0.5741 1.5 0 0"},
      {"t04o5000.dat",
       "4 16 0.9239 0.5 0.3827 0.7071 0.5 0.7071 0.8424 0.462 0.8424 1.1007 0.462 0.4559"},
      {"t04o5000.dat", " 1.2505 0.3536 0.518"},
      {"t04o5000.dat", "5 24 1 0.5 0 0.9239 0.5 0.3827 1.1914 0.462 0 0.7929 0.5 0"},
      {"t04o5000.dat", "5 24 1.5 0 0 1.3859 0 0.5741 1.5 -0.2071 0 1.462 0.1914 0"},
      {"t04o5000.dat", "5 24 1 0.5 0 1.1914 0.462 0 0.9239 0.5 0.3827 1 0.5 -0.4142"},
      {"t04o5000.dat", "5 24 0 0.5 1 0 0.462 1.1914 -0.4142 0.5 1 0.3827 0.5 0.9239"},
      {"t04o5000-cw.dat", "4 16 1 0.5 0 1.1914 0.462 0 1.1007 0.462 0.4559 0.9239 0.5 0.3827"},
      {"t04i5000.dat",
       "5 24 0 0.1914 0.5381 0 0.3536 0.6465 -0.2229 0.1914 0.5381 0.2059 0.1914 0.4971"},
      {"t04q5000.dat", "5 24 1 -0.5 0 0.9239 -0.5 0.3827 0.8087 -0.462 0 1.1914 -0.462 0"},
      {"t04o3333.dat", " 1.0418 0.308 0.4315"},
      {"t04i4000-8.dat", "0 Name: 8\\t04i4000.dat"},
      // The mixed-mode torus: exact trigonometry.
      {"tm08q5000.dat", "0 Mixed-Mode Torus Tube  1 x 0.5000 x 0.1250"},
      {"tm08q5000.dat", "0 Name: 48\\tm08q5000.dat"},
      {"tm08q5000.dat", "4 16 1.4619 0.1913 0 1.4494 0.1913 0.1908 1.4872 0 0.1958 1.5 0 0"},
      {"tm08o2000.dat", "0 Mixed-Mode Torus Outer  1 x 0.2000 x 0.1250"},
      {"tm08o2000.dat", "5 24 1.0765 0.1848 0 1 0.2 0 1.0765 0.1848 -0.1417 1.0673 0.1848 0.1405"},
      {"tm08o2000.dat", "5 24 1 0.2 0 0.9914 0.2 0.1305 1.0765 0.1848 0 0.9172 0.2 0"},
      {"tm08o2000.dat", " 1.2 -0.0828 0 "},
      {"tm08o2000-cw.dat", "4 16 1 0.2 0 1.0765 0.1848 0 1.0673 0.1848 0.1405 0.9914 0.2 0.1305"},
      {"tm04i5000.dat", "0 Mixed-Mode Torus Inner  1 x 0.5000 x 0.2500"},
  };
  for (const auto& c : cases) {
    // The added line end lets a file's first line match in the same way as the lines after it.
    const std::string file = "\r\n" + ReadTestData(std::string("library/") + c.file);
    // A case that starts with a blank is a fragment and may match inside a line. Any other case
    // must fill its line: without the closing line end, a case ending in "1 0" would also match a
    // line that goes on with "1 0.5". A last line with no line end after it can therefore only be
    // given as a fragment.
    const std::string line = c.line[0] == ' ' ? c.line : "\r\n" + std::string(c.line) + "\r\n";
    EXPECT_NE(file.find(line), std::string::npos) << c.file << ": " << c.line;
  }
}

// Without the conventions a torus keeps the ratio's four digits and the old
// rounding, whatever the radii.
TEST(LibraryGeometryTest, TheOldToriStayWithoutTheConventions) {
  const GenResult r = RunGen({"--type", "torus", "--torus-kind", "outside"});
  // At radius 1.5 both products sit on a half in the fifth decimal: 1.5 x 0.9239 = 1.38585 and 1.5
  // x 0.3827 = 0.57405. That makes this pair sensitive to the rounding used; the fixture under the
  // conventions has 1.3859 and 0.5741.
  EXPECT_NE(r.out.find(" 1.3858 0 0.574"), std::string::npos);
  EXPECT_EQ(r.out.find(" 1.3859 0 0.5741"), std::string::npos);
}

// Under the conventions the open ends follow the library whatever the
// original-style mark says.
TEST(LibraryGeometryTest, OpenEndsIgnoreTheOriginalStyleMark) {
  for (const char* type : {"cone", "cylinder"}) {
    const std::vector<std::string> args = {"--type", type, "--size", "2", "--library-conventions"};
    std::vector<std::string> tangent = args;
    tangent.push_back("--tangent-ends");
    // Removes "--size" and its value by position, so both must stay third and fourth in args. The
    // cylinder is run without a size.
    if (std::string(type) == "cylinder") tangent.erase(tangent.begin() + 2, tangent.begin() + 4);
    // Copied after the erase, so the two runs differ in the last argument only. "--tangent-ends"
    // has to stay last for pop_back to remove it.
    std::vector<std::string> plain = tangent;
    plain.pop_back();
    EXPECT_EQ(RunGen(tangent).out, RunGen(plain).out) << type;
  }
}

TEST(LibraryGeometryTest, MixedTorusCounts) {
  // The counts follow from the grid. A quarter sweep has 12 steps of 48, and the inside or outside
  // kind has 4 of the tube's 16 steps: 12 x 4 = 48 quads, with 12 x 5 + 13 x 4 = 112 edges. The
  // full tube closes on itself, so 6 steps give 6 x 16 = 96 quads and 6 x 16 + 7 x 16 = 208 edges.
  // A full sweep has no separate end section: 48 x 5 + 48 x 4 = 432.
  const struct {
    const char* segments;
    const char* kind;
    size_t quads, conditionals;
  } cases[] = {
      {"1-4", "inside", 48, 112},
      {"1-4", "outside", 48, 112},
      {"6", "tube", 96, 208},
      {"4-4", "outside", 192, 432},
  };
  for (const auto& c : cases) {
    const GenResult r = RunGen({"--type", "torus-mixed", "--divisions", "48", "--segments",
                                c.segments, "--torus-kind", c.kind});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t quads = 0, conditionals = 0, others = 0;
    std::istringstream lines(r.out);
    // getline cuts at the line feed and leaves the carriage return, so an empty line arrives as
    // "\r". The colour is part of each prefix: a quad not in 16 or a conditional line not in 24 is
    // counted among the others, which must stay at zero.
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("4 16 "))
        ++quads;
      else if (line.starts_with("5 24 "))
        ++conditionals;
      else if (!line.empty() && line[0] != '0' && line != "\r")
        ++others;
    }
    EXPECT_EQ(quads, c.quads) << c.segments << " " << c.kind;
    EXPECT_EQ(conditionals, c.conditionals) << c.segments << " " << c.kind;
    EXPECT_EQ(others, 0u) << c.segments << " " << c.kind;
  }
}

TEST(LibraryGeometryTest, MixedTorusFollowsRemoveLeadingZerosAndTheDecimalSymbol) {
  const std::vector<std::string> args = {"--type", "torus-mixed", "--divisions", "48",
                                         "--tube", "0.4",         "--rlz"};
  const GenResult point = RunGen(args);
  // The same tube typed with a decimal comma. The symbol affects how the argument is read, while
  // the file must come out identical, points included.
  std::vector<std::string> commaArgs = {"--type", "torus-mixed", "--divisions",      "48", "--tube",
                                        "0,4",    "--rlz",       "--decimal-symbol", ","};
  const GenResult comma = RunGen(commaArgs);
  // The tube ratio is 0.2, so the inner radius is 1 - 0.2 = 0.8. One step of 7.5 degrees on it
  // gives 0.8 x 0.99144 = 0.7932 and 0.8 x 0.13053 = 0.1044.
  EXPECT_NE(point.out.find("\r\n4 16 .8 0 0 .7932 0 .1044 "), std::string::npos);
  EXPECT_EQ(comma.out, point.out);
}

TEST(LibraryGeometryTest, Names) {
  // The two digits after the letters are the n of a 1/n sweep: with 8 divisions, one segment is 08
  // and 4-4 is 01. The last four hold the tube's ratio to the major radius, so 1 to 19 gives 0526.
  // A ratio of 2 also ends in 2000, as 0.2 does, and the leading r instead of t keeps the two
  // names apart.
  const struct {
    std::vector<std::string> args;
    const char* name;
  } cases[] = {
      // 1/n of 8 divisions.
      {{"--type", "torus", "--divisions", "8", "--tube", "0.8"}, "t04i4000.dat"},
      {{"--type", "torus", "--divisions", "8", "--segments", "1", "--tube", "0.8"}, "t08i4000.dat"},
      {{"--type", "torus", "--divisions", "8", "--segments", "2-4", "--tube", "0.8"},
       "t02i4000.dat"},
      {{"--type", "torus", "--divisions", "8", "--segments", "4-4", "--tube", "0.8"},
       "t01i4000.dat"},
      // Sizes of 100 and more.
      {{"--type", "ring", "--size", "179"}, "1-4ring179.dat"},
      {{"--type", "ring", "--size", "100"}, "1-4ring100.dat"},
      {{"--type", "cone", "--size", "999"}, "1-4con999.dat"},
      // The mixed-mode torus.
      {{"--type", "torus-mixed", "--divisions", "48", "--major", "19", "--tube", "1",
        "--torus-kind", "outside"},
       "tm04o0526.dat"},
      {{"--type", "torus-mixed", "--divisions", "48", "--major", "1", "--tube", "2", "--torus-kind",
        "outside"},
       "rm04o2000.dat"},
      {{"--type", "torus-mixed", "--divisions", "48", "--segments", "1", "--torus-kind", "tube"},
       "tm48q5000.dat"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--library-conventions", "--name"});
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 0) << c.name << r.err;
    EXPECT_EQ(r.out, std::string(c.name) + "\n");
  }
  // Without the conventions 8 divisions keep the step digits.
  EXPECT_EQ(RunGen({"--type", "torus", "--divisions", "8", "--tube", "0.8", "--name"}).out,
            "t02i4000.dat\n");
}

TEST(LibraryGeometryTest, WhatCannotBeMadeIsRefused) {
  constexpr const char* kMixedRule =
      "Mixed-Mode Torus is made with 48 divisions only, and a sweep of 1/n of the circle (n = 1, "
      "2, 3, 4, 6, 8, 12, 16, 24 or 48).";
  TempFolder dir;
  // The first row gives no divisions, so the default is refused too. Five steps of 48 and three
  // quarters of a circle are both no 1/n. The size rows show that the limit of 999 needs the
  // conventions and that a dish does not get it even then.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--type", "torus-mixed"}, kMixedRule},
      {{"--type", "torus-mixed", "--divisions", "48", "--segments", "5"}, kMixedRule},
      {{"--type", "torus-mixed", "--divisions", "48", "--segments", "3-4"}, kMixedRule},
      {{"--type", "ring", "--size", "1000", "--library-conventions"},
       "Not a valid number (1 to 999"},
      {{"--type", "ring", "--size", "179"}, "Not a valid number (1 to 99"},
      {{"--type", "dish", "--size", "179", "--library-conventions"}, "Not a valid number (1 to 99"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // The output path points into the temporary folder, so the folder being empty shows that the
    // refused run left no file. The cases share the folder, and a file left by one would fail
    // those after it as well.
    args.insert(args.end(), {"-o", dir / "x.dat"});
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(dir.Path())) << c.message;
  }
}

class LargeSizeTest : public FormTest {};

// The bar ends at 100: a larger typed size stays as typed and names the file.
TEST_F(LargeSizeTest, TypedSizesUpTo999UnderTheConventions) {
  // The conventions go on before the size is typed, because the size is checked on leaving the box
  // and 179 is accepted only with them on.
  form.mnuLibraryConventions.Press();
  form.ComboType.Select(kRing);
  TypeAndLeave(form.Size_TextBox, "179");
  EXPECT_EQ(form.Size_TextBox.Text(), "179");
  // Text and bar differ from here on: the bar stands at its end while the box keeps 179, and the
  // generated name must come from the box.
  EXPECT_EQ(Count(form.Size_VScroll), 100);
  EXPECT_NE(Generate().find("0 Name: 1-4ring179.dat\r\n"), std::string::npos);
  EXPECT_TRUE(services.messages.empty());
  // 999.6 is over the limit as typed and is not cut to 999. The box then falls back to 100, where
  // the bar stands, and not to the 179 accepted before.
  TypeAndLeave(form.Size_TextBox, "999.6");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Not a valid number (1 to 999"});
  EXPECT_EQ(form.Size_TextBox.Text(), "100");
}

}  // namespace
}  // namespace quillon::testing
