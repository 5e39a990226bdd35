// File names and name lines, through the command-line generator as a user
// would produce them, prompts answered in order.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/names/file_names.h"

namespace quillon::testing {
namespace {

// Checks the proposed file name and the name line inside the text, first with a table of command
// lines and then by pressing OK on the form. Each table row is run twice, once with --name for the
// bare file name and once for the text, whose second line and number of prompts are compared.
// Where a custom segment count shares a divisor with the divisions, the reduced fractions are
// offered from the largest divisor down until one is accepted, so the order of the scripted
// answers decides the name.
struct NamingCase {
  std::vector<std::string> args;
  const char* fileName;
  const char* nameLine;
  // Questions asked in the text run, refused and accepted ones alike: answers "ny" count as 2.
  int prompts;
};

// Gives an empty string when there is no line end. If the second line has none of its own, the
// length wraps to a huge number and substr stops at the end of the text.
std::string SecondLine(const std::string& text) {
  if (text.find("\r\n") == std::string::npos) return {};
  const size_t start = text.find("\r\n") + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(FileNaming, WorkedExamples) {
  const std::vector<std::string> ring3 = {"--type", "ring", "--size", "3"};
  // Adds options after a base command line. An empty base means ring3, so a row without arguments
  // would be run as the size 3 ring.
  auto with = [&](std::vector<std::string> more, std::vector<std::string> base = {}) {
    std::vector<std::string> args = base.empty() ? ring3 : base;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // For 4 of 16 the common divisors are 4 and 2: "y" takes 1-4, "ny" takes 2-8 and "nn" keeps
  // 4-16. 5 of 16 share none, so nothing is asked, while 5 of 20 share 5 and bring one question.
  const NamingCase cases[] = {
      {with({}), "1-4ring3.dat", "0 Name: 1-4ring3.dat", 0},
      {with({"--divisions", "48"}), "1-4ring3.dat", "0 Name: 48\\1-4ring3.dat", 0},
      {with({"--segments", "4", "--answers", "y"}), "1-4ring3.dat", "0 Name: 1-4ring3.dat", 1},
      {with({"--segments", "4", "--answers", "ny"}), "2-8ring3.dat", "0 Name: 2-8ring3.dat", 2},
      {with({"--segments", "4", "--answers", "nn"}), "4-16ring3.dat", "0 Name: 4-16ring3.dat", 2},
      {with({"--segments", "4", "--auto-reduce"}), "1-4ring3.dat", "0 Name: 1-4ring3.dat", 0},
      {with({"--segments", "5"}), "5-16ring3.dat", "0 Name: 5-16ring3.dat", 0},
      {with({"--segments", "4", "--no-reduce"}), "4-16ring3.dat", "0 Name: 4-16ring3.dat", 0},
      {with({"--divisions", "24"}), "6-24ring3.dat", "0 Name: 24\\6-24ring3.dat", 0},
      {with({"--divisions", "20", "--segments", "5", "--answers", "y"}), "1-4ring3.dat",
       "0 Name: 20\\1-4ring3.dat", 1},
      {{"--type", "ring", "--size", "12", "--divisions", "48"},
       "1-4rin12.dat",
       "0 Name: 48\\1-4rin12.dat",
       0},
      {{"--type", "cone", "--size", "10"}, "1-4con10.dat", "0 Name: 1-4con10.dat", 0},
      {{"--type", "dish", "--size", "3", "--segments", "4-4"},
       "4-4dish3.dat",
       "0 Name: 4-4dish3.dat",
       0},
      {{"--type", "dish", "--size", "12", "--segments", "4-4"},
       "4-4dis12.dat",
       "0 Name: 4-4dis12.dat",
       0},
      {{"--type", "disc-negative", "--segments", "2-4"}, "2-4ndis.dat", "0 Name: 2-4ndis.dat", 0},
      // A custom count of 16 or 48 is the fixed entry; 48 keeps its folder.
      {{"--divisions", "16"}, "1-4edge.dat", "0 Name: 1-4edge.dat", 0},
      // Full custom circle: 1-1, 2-2, 4-4, 8-8 offered, all refused.
      {{"--segments", "16"}, "16-16edge.dat", "0 Name: 16-16edge.dat", 4},
      {{"--segments", "1", "--divisions", "17"}, "1-17edge.dat", "0 Name: 17\\1-17edge.dat", 0},
      {{"--divisions", "17", "--segments", "17", "--answers", "y"},
       "1-1edge.dat",
       "0 Name: 17\\1-1edge.dat",
       1},
      // The name follows the typed size even where the bar does not move.
      {{"--type", "ring", "--size", "2.6"}, "1-4ring2.6.dat", "0 Name: 1-4ring2.6.dat", 0},
      {{"--type", "cone", "--size", "0"}, "1-4con0.dat", "0 Name: 1-4con0.dat", 0},
      {{"--type", "ring", "--size", "2,5", "--decimal-symbol", ","},
       "1-4ring2.5.dat",
       "0 Name: 1-4ring2.5.dat",
       0},
  };
  for (const NamingCase& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    const GenResult name = RunGen(with({"--name"}, c.args));
    EXPECT_EQ(name.status, 0) << joined << name.err;
    // The output must be the name and a newline alone, so a prompt written there instead of to the
    // error stream would fail the row.
    EXPECT_EQ(name.out, std::string(c.fileName) + "\n") << joined;
    const GenResult text = RunGen(c.args);
    EXPECT_EQ(SecondLine(text.out), c.nameLine) << joined;
    EXPECT_EQ(CountOf(text.err, "Reduce file name?"), static_cast<size_t>(c.prompts)) << joined;
  }
}

class ReductionPromptTest : public FormTest {};

TEST_F(ReductionPromptTest, OffersEveryCommonDivisorFromTheLargest) {
  SetCount(form.Segments_VScroll, 16);
  // 16 of 16 divides by 16, 8, 4 and 2, so the fourth answer belongs to 8-8.
  services.answers = {kAnswerNo, kAnswerNo, kAnswerNo, kAnswerYes};
  Generate();
  EXPECT_EQ(services.questions,
            (std::vector<std::string>{ReductionPromptText("1-1"), ReductionPromptText("2-2"),
                                      ReductionPromptText("4-4"), ReductionPromptText("8-8")}));
  EXPECT_EQ(services.questionTitles.front(), "Reduce file name?");
  // Spelled out in full, because the list above is built with ReductionPromptText and would follow
  // a change in its wording.
  EXPECT_EQ(services.questions.front(),
            "The file name can be reduced to 1-1\r\r(You may disable this message\r     in the "
            "options menu.)");
  EXPECT_EQ(form.PrimFileName, "8-8edge.dat");
}

TEST_F(ReductionPromptTest, StandardSegmentsOfCustomDivisionsAreNeverReduced) {
  // The segments stay on the standard quarter entry: 6 of 24 share the divisor 6, yet no question
  // comes.
  SetCount(form.Divisions_VScroll, 24);
  Generate();
  EXPECT_TRUE(services.questions.empty());
  EXPECT_EQ(form.PrimFileName, "6-24edge.dat");
  EXPECT_EQ(form.dlgCommon.FileName, "6-24edge.dat");
}

TEST_F(ReductionPromptTest, AutoReduceTurnsAQuarterIntoTheFixedEntry) {
  form.ComboDivisions.Select(1);
  // Moving the bar off 12 and back leaves the custom entry chosen with a count that is a quarter,
  // 12 of 48. The ASSERT holds that start, without which the return to entry 0 would prove
  // nothing.
  SetCount(form.Segments_VScroll, 13);
  SetCount(form.Segments_VScroll, 12);
  ASSERT_EQ(form.ComboSegments.ListIndex(), 4);
  form.OptionsMenuAutoReduce.Press();
  const std::string text = Generate();
  EXPECT_EQ(form.ComboSegments.ListIndex(), 0);
  EXPECT_EQ(text.substr(0, text.find("0 Author")),
            Lines({"0 Hi-Res Circle 0.25", "0 Name: 48\\1-4edge.dat"}));
  EXPECT_TRUE(services.questions.empty());
}

TEST_F(ReductionPromptTest, CustomFortyEightIsNamedAsTheFixedEntry) {
  SetCount(form.Divisions_VScroll, 48);
  // Before OK the divisions are still the custom entry; making the part moves them to the fixed
  // one, which is checked after Generate.
  ASSERT_EQ(form.ComboDivisions.ListIndex(), 2);
  const std::string text = Generate();
  EXPECT_EQ(form.ComboDivisions.ListIndex(), 1);
  EXPECT_EQ(text.substr(0, text.find("0 Author")),
            Lines({"0 Hi-Res Circle 0.25", "0 Name: 48\\1-4edge.dat"}));
}

// A typed size that leaves the bar where it stands still names the file.
TEST_F(ReductionPromptTest, NameFollowsATypedSizeThatLeavesTheBar) {
  form.ComboType.Select(kRing);
  SetCount(form.Size_VScroll, 3);
  TypeAndLeave(form.Size_TextBox, "2.6");
  const std::string text = Generate();
  EXPECT_EQ(text.substr(0, text.find("0 Author")),
            Lines({"0 Ring  2.6 x 0.25", "0 Name: 1-4ring2.6.dat"}));
  // The typed 2.6 shapes the ring too: the outer radius is 3.6, and one step round gives 3.6 x
  // 0.9239 = 3.326 and 2.6 x 0.9239 = 2.4021.
  EXPECT_NE(text.find("\r\n4 16 2.6 0 0 3.6 0 0 3.326 0 1.3777 2.4021 0 0.995\r\n"),
            std::string::npos);
}

TEST_F(ReductionPromptTest, ReduceOptionsAreAnExclusivePair) {
  form.OptionsMenuAutoReduce.Press();
  form.OptionsMenuNoReduce.Press();
  EXPECT_FALSE(form.OptionsMenuAutoReduce.Checked);
  EXPECT_TRUE(form.OptionsMenuNoReduce.Checked);
  // Pressing a marked option clears it, so having neither marked is allowed.
  form.OptionsMenuNoReduce.Press();
  EXPECT_FALSE(form.OptionsMenuAutoReduce.Checked || form.OptionsMenuNoReduce.Checked);
}

}  // namespace
}  // namespace quillon::testing
