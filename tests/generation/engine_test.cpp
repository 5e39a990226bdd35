// The engine on its own: whole files from an input built by hand, without a
// window, compared with what quillon-gen writes through the window's logic.
#include "generation/engine.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "gen_runner.h"
#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "output_text.h"

namespace quillon::testing {
namespace {

// An input for a fixed divisions entry (16 or 48) and a fixed segments entry,
// with the values the window's lists derive from them.
// A description with the settings of its run.
struct RunInput {
  PrimitiveDescription description;
  RunSettings settings;
};

RunInput FixedInput(PrimTypeIndex type, int divisionsEntry, int segmentsEntry) {
  RunInput run;
  PrimitiveDescription& in = run.description;
  in.type = type;
  in.winding = WindingOfEntry(FindPrimitiveType(type)->defaultWinding);
  in.divisionsEntry = divisionsEntry;
  in.divisions = divisionsEntry == 1 ? 48 : 16;
  in.divisionsText = IntText(in.divisions);
  in.segmentsEntry = segmentsEntry;
  in.segmentFraction = (segmentsEntry + 1) / 4.0;
  in.fractionText = NumberText(in.segmentFraction, ".");
  in.segmentsText = IntText(static_cast<long long>(in.segmentFraction * in.divisions));
  return run;
}

void SetSize(RunInput& in, const std::string& size) {
  in.description.sizeText = size;
  in.settings.nameStems = BaseStems();
  UpdateSizeStems(in.settings.nameStems, size, in.settings.decimalSymbol);
}

struct Outcome {
  RunOutcome outcome;
  RunResult result;
  CollectedReport report;
  RunState state;
};

Outcome Generate(const RunInput& in) {
  Outcome o;
  o.result = RunGeneration(in.description, in.settings, o.state, o.report);
  o.outcome = o.result.outcome;
  return o;
}

TEST(Engine, WritesAWholeCircleWithoutAWindow) {
  const Outcome o = Generate(FixedInput(kCircle, 0, 0));
  EXPECT_EQ(o.outcome, RunOutcome::Completed);
  EXPECT_EQ(o.report.text,
            FileHeader("0 Circle 0.25", "0 Name: 1-4edge.dat", "0 BFC CERTIFY") +
                Lines({"2 24 1 0 0 0.9239 0 0.3827", "2 24 0.9239 0 0.3827 0.7071 0 0.7071",
                       "2 24 0.7071 0 0.7071 0.3827 0 0.9239", "2 24 0.3827 0 0.9239 0 0 1"}) +
                kTrailer);
  EXPECT_EQ(o.result.fileName, "1-4edge.dat");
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
  in.description.marks.oldStyleCylinders = false;
  return in;
}

RunInput TorusTubeWithPov() {
  RunInput in = FixedInput(kTorus, 0, 2);
  in.description.majorRadiusText = "4";
  in.description.tubeRadiusText = "1";
  in.description.sizeText = "0.25";
  in.description.torusKind = 2;
  in.description.marks.pov = true;
  return in;
}

RunInput CommaDish() {
  RunInput in = FixedInput(kDish, 0, 0);
  in.settings.decimalSymbol = ",";
  in.description.fractionText = "0,25";
  SetSize(in, "2,5");
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EngineFiles,
    ::testing::Values(
        EngineCase{"Ring48HalfSize12",
                   Ring48Half(),
                   {"--type", "ring", "--divisions", "48", "--segments", "2-4", "--size", "12"}},
        EngineCase{"ConeApexTangentEnds",
                   ConeApex(),
                   {"--type", "cone", "--segments", "4-4", "--size", "0", "--tangent-ends"}},
        EngineCase{"TorusTubeWithPov",
                   TorusTubeWithPov(),
                   {"--type", "torus", "--segments", "3-4", "--major", "4", "--tube", "1",
                    "--torus-kind", "tube", "--pov"}},
        EngineCase{"DishInACommaLocale",
                   CommaDish(),
                   {"--type", "dish", "--size", "2,5", "--decimal-symbol", ","}}),
    [](const auto& info) { return std::string(info.param.name); });

RunInput ConventionsSphere48() {
  RunInput in = FixedInput(kSphere, 1, 3);
  in.description.marks.libraryConventions = true;
  return in;
}

INSTANTIATE_TEST_SUITE_P(Families, EngineFiles,
                         ::testing::Values(EngineCase{"CylinderSloped",
                                                      FixedInput(kCylinderSloped, 0, 0),
                                                      {"--type", "cylinder-sloped"}},
                                           EngineCase{"Sphere48WithConventions",
                                                      ConventionsSphere48(),
                                                      {"--type", "sphere", "--divisions", "48",
                                                       "--segments", "4-4",
                                                       "--library-conventions"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A combination the family cannot make: the message, and nothing written.
TEST(Engine, RefusesWhatAFamilyCannotMake) {
  const Outcome o = Generate(FixedInput(kCylinderSlopedConvex, 1, 2));
  EXPECT_EQ(o.outcome, RunOutcome::Refused);
  EXPECT_EQ(o.report.text, "");
  EXPECT_EQ(o.result.fileName, "");
  EXPECT_EQ(o.report.messages,
            (std::vector<std::string>{"Cylinder Sloped Convex covers at most half a circle (a "
                                      "fraction of at most 0.5)."}));
}

// A custom fraction: the question, the answer, and automatic reduction to a
// fixed entry, which a run without a window makes on its own.
RunInput CustomEightOfSixteen() {
  RunInput in = FixedInput(kCircle, 0, kCustomSegmentsEntry);
  in.description.segmentFraction = 0.5;
  in.description.segmentsText = "8";
  in.description.customFractionText = "0.5";
  in.description.fractionText = "0.5";
  return in;
}

TEST(Engine, AsksWhetherToReduceACustomFraction) {
  Outcome o;
  o.report.answers = {false, true};
  const RunInput in = CustomEightOfSixteen();
  o.result = RunGeneration(in.description, in.settings, o.state, o.report);
  EXPECT_EQ(o.report.questions, (std::vector<std::string>{"1-2", "2-4"}));
  EXPECT_EQ(o.result.fileName, "2-4edge.dat");
}

TEST(Engine, AutomaticReductionChoosesTheFixedEntry) {
  RunInput in = CustomEightOfSixteen();
  in.description.marks.autoReduce = true;
  const Outcome o = Generate(in);
  EXPECT_TRUE(o.report.questions.empty());
  EXPECT_EQ(o.result.fileName, "2-4edge.dat");
  EXPECT_EQ(o.report.text.substr(0, 15), "0 Circle 0.5\r\n0");
  EXPECT_EQ(o.state.SegmentsIndex, 1);
}

TEST(Engine, TorusRunRewritesTheSizeText) {
  const Outcome o = Generate(TorusTubeWithPov());
  // Cut to four decimals for the name, then the ratio again at every step.
  EXPECT_EQ(o.result.sizeText, "0.25");
  EXPECT_EQ(o.result.fileName, "t12q2500.dat");
}

TEST(Engine, ASizeThatIsNotANumberFailsUnderEitherPolicy) {
  RunInput in = FixedInput(kRing, 0, 0);
  in.description.sizeText = "abc";
  const Outcome o = Generate(in);
  EXPECT_EQ(o.outcome, RunOutcome::Failed);
  EXPECT_EQ(o.report.messages, std::vector<std::string>{kRunFailedMessage});
  EXPECT_EQ(o.report.text, "");
  in.settings.captureErrors = false;
  RunState state;
  CollectedReport report;
  EXPECT_THROW(RunGeneration(in.description, in.settings, state, report), std::exception);
  EXPECT_TRUE(report.messages.empty());
}

// A type without a size still takes the size text as its radius: the
// products of the first step's two corners fail, each with its message, and
// then the run, with nothing written.
TEST(Engine, AnUnusedSizeThatIsNotANumberFailsAtTheFirstStep) {
  for (const PrimTypeIndex type : {kCircle, kCylinder, kDisc, kDiscNegative, kChord}) {
    RunInput in = FixedInput(type, 0, 0);
    in.description.sizeText = "abc";
    const Outcome o = Generate(in);
    EXPECT_EQ(o.outcome, RunOutcome::Failed) << type;
    EXPECT_EQ(o.report.messages,
              (std::vector<std::string>{
                  "Error in RRCos Function, Angle[0] Multiplier:[abc] NumberOfDigits:[4]",
                  "Error in RRSin Function, Angle[0] Multiplier:[abc] NumberOfDigits:[4]",
                  "Error in RRCos Function, Angle[22.5] Multiplier:[abc] NumberOfDigits:[4]",
                  "Error in RRSin Function, Angle[22.5] Multiplier:[abc] NumberOfDigits:[4]",
                  kRunFailedMessage}))
        << type;
    EXPECT_EQ(o.report.mainEnds, std::vector<int>{0}) << type;
    EXPECT_EQ(o.report.text, "") << type;
  }
}

}  // namespace
}  // namespace quillon::testing
