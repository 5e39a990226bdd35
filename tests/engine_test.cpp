// The engine on its own: whole files from an input built by hand, without a
// window, compared with what quillon-gen writes through the window's logic.
#include "generation/engine.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/file_names.h"
#include "generation/number_text.h"

namespace quillon::testing {
namespace {

// An input for a fixed divisions entry (16 or 48) and a fixed segments entry,
// with the values the window's lists derive from them.
RunInput FixedInput(PrimTypeIndex type, int divisionsEntry, int segmentsEntry) {
  RunInput in;
  in.type = type;
  in.winding = FindPrimitiveType(type)->defaultWinding;
  in.divisionsEntry = divisionsEntry;
  in.divisions = divisionsEntry == 1 ? 48 : 16;
  in.divisionsText = IntText(in.divisions);
  in.segmentsEntry = segmentsEntry;
  in.segmentFraction = (segmentsEntry + 1) / 4.0;
  in.fractionText = NumberText(in.segmentFraction, ".");
  in.segmentsText = IntText(static_cast<long long>(in.segmentFraction * in.divisions));
  return in;
}

void SetSize(RunInput& in, const std::string& size) {
  in.sizeText = size;
  in.nameStems = BaseStems();
  UpdateSizeStems(in.nameStems, size, in.decimalSymbol);
}

struct Outcome {
  RunOutcome outcome;
  CollectedReport report;
  RunState state;
};

Outcome Generate(const RunInput& in) {
  Outcome o;
  o.outcome = RunGeneration(in, o.state, o.report);
  return o;
}

TEST(Engine, WritesAWholeCircleWithoutAWindow) {
  const Outcome o = Generate(FixedInput(kCircle, 0, 0));
  EXPECT_EQ(o.outcome, RunOutcome::Completed);
  EXPECT_EQ(o.report.text, FileHeader("0 Circle 0.25", "0 Name: 1-4edge.dat", "0 BFC CERTIFY") +
                               Lines({"2 24 1 0 0 0.9239 0 0.3827",
                                      "2 24 0.9239 0 0.3827 0.7071 0 0.7071",
                                      "2 24 0.7071 0 0.7071 0.3827 0 0.9239",
                                      "2 24 0.3827 0 0.9239 0 0 1"}) +
                               kTrailer);
  EXPECT_EQ(o.report.fileName, "1-4edge.dat");
  EXPECT_EQ(o.state.PrimFileName, "1-4edge.dat");
  EXPECT_EQ(o.report.mainEnds, (std::vector<int>{0, 333, 667, 1000}));
  EXPECT_TRUE(o.report.messages.empty());
}

struct EngineCase {
  const char* name;
  RunInput input;
  std::vector<std::string> args;
};

class EngineFiles : public ::testing::TestWithParam<EngineCase> {};

// The same bytes as the window's logic writes for the same choices.
TEST_P(EngineFiles, MatchTheWindowsOutput) {
  const GenResult expected = RunGen(GetParam().args);
  ASSERT_EQ(expected.status, 0) << expected.err;
  const Outcome o = Generate(GetParam().input);
  EXPECT_EQ(o.outcome, RunOutcome::Completed);
  EXPECT_EQ(o.report.text, expected.out);
}

RunInput Ring48Half() {
  RunInput in = FixedInput(kRing, 1, 1);
  SetSize(in, "12");
  return in;
}

RunInput ConeApex() {
  RunInput in = FixedInput(kCone, 0, 3);
  SetSize(in, "0");
  in.marks.oldStyleCylinders = false;
  return in;
}

RunInput TorusTubeWithPov() {
  RunInput in = FixedInput(kTorus, 0, 2);
  in.majorRadiusText = "4";
  in.tubeRadiusText = "1";
  in.sizeText = "0.25";
  in.torusKind = 2;
  in.marks.pov = true;
  return in;
}

RunInput CommaDish() {
  RunInput in = FixedInput(kDish, 0, 0);
  in.decimalSymbol = ",";
  in.fractionText = "0,25";
  SetSize(in, "2,5");
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EngineFiles,
    ::testing::Values(
        EngineCase{"Ring48HalfSize12", Ring48Half(),
                   {"--type", "ring", "--divisions", "48", "--segments", "2-4", "--size", "12"}},
        EngineCase{"ConeApexTangentEnds", ConeApex(),
                   {"--type", "cone", "--segments", "4-4", "--size", "0", "--tangent-ends"}},
        EngineCase{"TorusTubeWithPov", TorusTubeWithPov(),
                   {"--type", "torus", "--segments", "3-4", "--major", "4", "--tube", "1",
                    "--torus-kind", "tube", "--pov"}},
        EngineCase{"DishInACommaLocale", CommaDish(),
                   {"--type", "dish", "--size", "2,5", "--decimal-symbol", ","}}),
    [](const auto& info) { return std::string(info.param.name); });

RunInput ConventionsSphere48() {
  RunInput in = FixedInput(kSphere, 1, 3);
  in.marks.libraryConventions = true;
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Families, EngineFiles,
    ::testing::Values(EngineCase{"CylinderSloped", FixedInput(kCylinderSloped, 0, 0),
                                 {"--type", "cylinder-sloped"}},
                      EngineCase{"Sphere48WithConventions", ConventionsSphere48(),
                                 {"--type", "sphere", "--divisions", "48", "--segments", "4-4",
                                  "--library-conventions"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A combination the family cannot make: the message, and nothing written.
TEST(Engine, RefusesWhatAFamilyCannotMake) {
  const Outcome o = Generate(FixedInput(kCylinderSlopedConvex, 1, 2));
  EXPECT_EQ(o.outcome, RunOutcome::Refused);
  EXPECT_EQ(o.report.text, "");
  EXPECT_EQ(o.report.fileName, "");
  EXPECT_EQ(o.report.messages, (std::vector<std::string>{
                                   "Cylinder Sloped Convex covers at most half a circle (a "
                                   "fraction of at most 0.5)."}));
}

// A custom fraction: the question, the answer, and automatic reduction to a
// fixed entry, which a run without a window makes on its own.
RunInput CustomEightOfSixteen() {
  RunInput in = FixedInput(kCircle, 0, kCustomSegmentsEntry);
  in.segmentFraction = 0.5;
  in.segmentsText = "8";
  in.customFractionText = "0.5";
  in.fractionText = "0.5";
  return in;
}

TEST(Engine, AsksWhetherToReduceACustomFraction) {
  Outcome o;
  o.report.answers = {false, true};
  RunGeneration(CustomEightOfSixteen(), o.state, o.report);
  EXPECT_EQ(o.report.questions, (std::vector<std::string>{"1-2", "2-4"}));
  EXPECT_EQ(o.report.fileName, "2-4edge.dat");
}

TEST(Engine, AutomaticReductionChoosesTheFixedEntry) {
  RunInput in = CustomEightOfSixteen();
  in.marks.autoReduce = true;
  const Outcome o = Generate(in);
  EXPECT_TRUE(o.report.questions.empty());
  EXPECT_EQ(o.report.fileName, "2-4edge.dat");
  EXPECT_EQ(o.report.text.substr(0, 15), "0 Circle 0.5\r\n0");
  EXPECT_EQ(o.state.SegmentsIndex, 1);
}

TEST(Engine, TorusRunRewritesTheSizeText) {
  const Outcome o = Generate(TorusTubeWithPov());
  ASSERT_GE(o.report.sizeTexts.size(), 2u);
  EXPECT_EQ(o.report.sizeTexts.front(), "0.2500");  // cut to four decimals for the name
  EXPECT_EQ(o.report.sizeTexts.back(), "0.25");     // the ratio, at every main step
  EXPECT_EQ(o.state.PrimFileName, "t12q2500.dat");
}

TEST(Engine, ASizeThatIsNotANumberFailsUnderEitherPolicy) {
  RunInput in = FixedInput(kRing, 0, 0);
  in.sizeText = "abc";
  const Outcome o = Generate(in);
  EXPECT_EQ(o.outcome, RunOutcome::Failed);
  EXPECT_EQ(o.report.messages, std::vector<std::string>{kRunFailedMessage});
  EXPECT_EQ(o.report.text, "");
  in.captureErrors = false;
  RunState state;
  CollectedReport report;
  EXPECT_THROW(RunGeneration(in, state, report), std::exception);
  EXPECT_TRUE(report.messages.empty());
}

}  // namespace
}  // namespace quillon::testing
