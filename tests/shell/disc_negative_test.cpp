// Disc Negative: whole files from quillon-gen for the fixed and custom
// division counts, and single steps driven directly for the angles a run
// cannot reach.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/bodies/arc_bodies.h"
#include "generation/bodies/type_bodies.h"
#include "generation/run/output_lines.h"

namespace quillon::testing {
namespace {

// Builds the whole expected file, from the header through the face lines to the shared trailer.
// The cases compare complete output, so every blank and line end counts, not only the numbers.
std::string File(const char* title, const char* name, const char* bfc,
                 std::initializer_list<const char*> body) {
  return FileHeader(title, name, bfc) + Lines(body) + kTrailer;
}

class DiscNegativeFiles : public ::testing::TestWithParam<GenCase> {};

// Runs the generator once for each case and compares everything it prints. The type option goes
// first and the case's own options after it, so a case with an empty list shows the defaults: 16
// divisions, a quarter, CCW.
TEST_P(DiscNegativeFiles, AreWrittenWhole) {
  std::vector<std::string> args = {"--type", "disc-negative"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const GenResult r = RunGen(args);
  // The generator's error text is attached to the status check, so a failed run explains itself
  // before the long comparison of the output.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
}

// The first quarter's four steps of 22.5 degrees under CCW. Each triangle is the square's corner 1
// 0 1, then the step's end point, then its start point: the first goes from 1 0 0 to 0.9239 0
// 0.3827, the cosine and sine of 22.5 degrees. The half and whole cases begin with the same four
// lines, because a larger segment count only adds steps after them.
const char* const kQuarterCcw[] = {"3 16 1 0 1 0.9239 0 0.3827 1 0 0",
                                   "3 16 1 0 1 0.7071 0 0.7071 0.9239 0 0.3827",
                                   "3 16 1 0 1 0.3827 0 0.9239 0.7071 0 0.7071",
                                   "3 16 1 0 1 0 0 1 0.3827 0 0.9239"};

// With 16 divisions each quarter ends exactly on a step, so there is one triangle a step. Custom
// counts can step over a corner of the square. Six divisions give steps of 60 degrees, and a
// quarter of six is 1.5, rounded to two steps, hence 2-6 in the name beside 0.25 in the title. The
// second step runs from 60 to 120 degrees and needs an extra triangle to reach the corner -1 0 1.
// The doubled blanks in some lines are part of the expected text and must stay.
INSTANTIATE_TEST_SUITE_P(
    Examples, DiscNegativeFiles,
    ::testing::Values(
        // The step ending on 90 degrees gets no extra triangle.
        GenCase{"Quarter16Ccw",
                {},
                File("0 Disc Negative 0.25", "0 Name: 1-4ndis.dat", "0 BFC CERTIFY CCW",
                     {kQuarterCcw[0], kQuarterCcw[1], kQuarterCcw[2], kQuarterCcw[3]})},
        GenCase{"Quarter16Cw",
                {"--winding", "cw"},
                File("0 Disc Negative 0.25", "0 Name: 1-4ndis.dat", "0 BFC CERTIFY CW",
                     {"3 16 1 0 1 1 0 0 0.9239 0 0.3827",
                      "3 16 1 0 1 0.9239 0 0.3827 0.7071 0 0.7071",
                      "3 16 1 0 1 0.7071 0 0.7071 0.3827 0 0.9239",
                      "3 16 1 0 1 0.3827 0 0.9239 0 0 1"})},
        // The step ending on 180 degrees: its extra triangle would lie on
        // the square's edge and is left out.
        GenCase{"Half16Ccw",
                {"--segments", "2-4"},
                File("0 Disc Negative 0.5", "0 Name: 2-4ndis.dat", "0 BFC CERTIFY CCW",
                     {kQuarterCcw[0], kQuarterCcw[1], kQuarterCcw[2], kQuarterCcw[3],
                      "3 16 -1 0 1 -0.3827 0 0.9239 0 0 1",
                      "3 16 -1 0 1 -0.7071 0 0.7071 -0.3827 0 0.9239",
                      "3 16 -1 0 1 -0.9239 0 0.3827 -0.7071 0 0.7071",
                      "3 16 -1 0 1 -1 0 0 -0.9239 0 0.3827"})},
        // Nor on 270 and 360; the point at 270 degrees has X "0", not "-0".
        GenCase{
            "Whole16Ccw",
            {"--segments", "4-4"},
            File("0 Disc Negative 1.0", "0 Name: 4-4ndis.dat", "0 BFC CERTIFY CCW",
                 {kQuarterCcw[0], kQuarterCcw[1], kQuarterCcw[2], kQuarterCcw[3],
                  "3 16 -1 0 1 -0.3827 0 0.9239 0 0 1",
                  "3 16 -1 0 1 -0.7071 0 0.7071 -0.3827 0 0.9239",
                  "3 16 -1 0 1 -0.9239 0 0.3827 -0.7071 0 0.7071",
                  "3 16 -1 0 1 -1 0 0 -0.9239 0 0.3827", "3 16 -1 0 -1 -0.9239 0 -0.3827 -1 0 0",
                  "3 16 -1 0 -1 -0.7071 0 -0.7071 -0.9239 0 -0.3827",
                  "3 16 -1 0 -1 -0.3827 0 -0.9239 -0.7071 0 -0.7071",
                  "3 16 -1 0 -1 0 0 -1 -0.3827 0 -0.9239", "3 16 1 0 -1 0.3827 0 -0.9239 0 0 -1",
                  "3 16 1 0 -1 0.7071 0 -0.7071 0.3827 0 -0.9239",
                  "3 16 1 0 -1 0.9239 0 -0.3827 0.7071 0 -0.7071",
                  "3 16 1 0 -1 1 0 0 0.9239 0 -0.3827"})},
        // The other windings list each arc the other way round; the third
        // quarter's opening keeps its two blanks.
        GenCase{
            "Whole16Certify",
            {"--segments", "4-4", "--winding", "certify"},
            File("0 Disc Negative 1.0", "0 Name: 4-4ndis.dat", "0 BFC CERTIFY",
                 {"3 16 1 0 1 1 0 0 0.9239 0 0.3827", "3 16 1 0 1 0.9239 0 0.3827 0.7071 0 0.7071",
                  "3 16 1 0 1 0.7071 0 0.7071 0.3827 0 0.9239", "3 16 1 0 1 0.3827 0 0.9239 0 0 1",
                  "3 16 -1 0 1 0 0 1 -0.3827 0 0.9239",
                  "3 16 -1 0 1 -0.3827 0 0.9239 -0.7071 0 0.7071",
                  "3 16 -1 0 1 -0.7071 0 0.7071 -0.9239 0 0.3827",
                  "3 16 -1 0 1 -0.9239 0 0.3827 -1 0 0", "3 16 -1 0 -1  -1 0 0 -0.9239 0 -0.3827",
                  "3 16 -1 0 -1  -0.9239 0 -0.3827 -0.7071 0 -0.7071",
                  "3 16 -1 0 -1  -0.7071 0 -0.7071 -0.3827 0 -0.9239",
                  "3 16 -1 0 -1  -0.3827 0 -0.9239 0 0 -1", "3 16 1 0 -1 0 0 -1 0.3827 0 -0.9239",
                  "3 16 1 0 -1 0.3827 0 -0.9239 0.7071 0 -0.7071",
                  "3 16 1 0 -1 0.7071 0 -0.7071 0.9239 0 -0.3827",
                  "3 16 1 0 -1 0.9239 0 -0.3827 1 0 0"})},
        // Custom counts: a step across 90 degrees gets its extra triangle,
        // in colour 16 like every other face.
        GenCase{"Six1Of4Ccw",
                {"--divisions", "6"},
                File("0 Custom Disc Negative 0.25", "0 Name: 6\\2-6ndis.dat", "0 BFC CERTIFY CCW",
                     {"3 16 1 0 1 0.5 0 0.866 1 0 0", "3 16 1 0 1 -0.5 0 0.866 0.5 0 0.866",
                      "3 16 1 0 1 -1 0 1  -0.5 0 0.866"})},
        // Equal Z texts keep the fan at the first quarter's corner.
        GenCase{"Six1Of4Cw",
                {"--divisions", "6", "--winding", "cw"},
                File("0 Custom Disc Negative 0.25", "0 Name: 6\\2-6ndis.dat", "0 BFC CERTIFY CW",
                     {"3 16 1 0 1 1 0 0 0.5 0 0.866", "3 16 1 0 1 0.5 0 0.866 -0.5 0 0.866",
                      "3 16 1 0 1 0.5 0 0.866 -1 0 1"})},
        // Steps ending on 180 and 360 lose their empty extras; the one
        // across 270 keeps its own.
        GenCase{"Six4Of4Ccw",
                {"--divisions", "6", "--segments", "4-4"},
                File("0 Custom Disc Negative 1.0", "0 Name: 6\\6-6ndis.dat", "0 BFC CERTIFY CCW",
                     {"3 16 1 0 1 0.5 0 0.866 1 0 0", "3 16 1 0 1 -0.5 0 0.866 0.5 0 0.866",
                      "3 16 1 0 1 -1 0 1  -0.5 0 0.866", "3 16 -1 0 1 -1 0 0 -0.5 0 0.866",
                      "3 16 -1 0 -1 -0.5 0 -0.866 -1 0 0",
                      "3 16 -1 0 -1 0.5 0 -0.866 -0.5 0 -0.866",
                      "3 16 -1 0 -1 1 0 -1  0.5 0 -0.866", "3 16 1 0 -1 1 0 0 0.5 0 -0.866"})},
        // Seven divisions cross 90, 180 and 270 degrees inside steps.
        GenCase{
            "Seven4Of4Ccw",
            {"--divisions", "7", "--segments", "4-4"},
            File("0 Custom Disc Negative 1.0", "0 Name: 7\\7-7ndis.dat", "0 BFC CERTIFY CCW",
                 {"3 16 1 0 1 0.6235 0 0.7818 1 0 0", "3 16 1 0 1 -0.2225 0 0.9749 0.6235 0 0.7818",
                  "3 16 1 0 1 -1 0 1  -0.2225 0 0.9749",
                  "3 16 -1 0 1 -0.901 0 0.4339 -0.2225 0 0.9749",
                  "3 16 -1 0 1 -0.901 0 -0.4339 -0.901 0 0.4339",
                  "3 16 -1 0 1 -1 0 -1  -0.901 0 -0.4339",
                  "3 16 -1 0 -1 -0.2225 0 -0.9749 -0.901 0 -0.4339",
                  "3 16 -1 0 -1 0.6235 0 -0.7818 -0.2225 0 -0.9749",
                  "3 16 -1 0 -1 1 0 -1  0.6235 0 -0.7818", "3 16 1 0 -1 1 0 0 0.6235 0 -0.7818"})},
        // The other windings close only the crossing of 90 degrees.
        GenCase{"Seven4Of4Cw",
                {"--divisions", "7", "--segments", "4-4", "--winding", "cw"},
                File("0 Custom Disc Negative 1.0", "0 Name: 7\\7-7ndis.dat", "0 BFC CERTIFY CW",
                     {"3 16 1 0 1 1 0 0 0.6235 0 0.7818",
                      "3 16 1 0 1 0.6235 0 0.7818 -0.2225 0 0.9749",
                      "3 16 1 0 1 0.6235 0 0.7818 -1 0 1",
                      "3 16 -1 0 1 -0.2225 0 0.9749 -0.901 0 0.4339",
                      "3 16 -1 0 1 -0.901 0 0.4339 -0.901 0 -0.4339",
                      "3 16 -1 0 -1  -0.901 0 -0.4339 -0.2225 0 -0.9749",
                      "3 16 -1 0 -1  -0.2225 0 -0.9749 0.6235 0 -0.7818",
                      "3 16 1 0 -1 0.6235 0 -0.7818 1 0 0"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Single steps at chosen angles, written through the window's report into the
// output box.
class DiscNegativeStep : public FormTest {
 protected:
  // Only the type is chosen here; a test that needs another winding selects it before it calls
  // Step, which reads the controls anew on each call.
  DiscNegativeStep() { form.ComboType.Select(kDiscNegative); }

  // Writes the one step that begins at start degrees and spans step degrees, and returns the text
  // of the output box. It goes round the usual run, so angles can be tried that no division count
  // gives, such as a step of 120 degrees that begins at 80.
  std::string Step(float start, float step) {
    // The step's angle and count go into the form's state first, because the run context and the
    // arc shape below are made from that state.
    form.State.Steps.angle = step;
    form.State.Steps.count = 1;
    FormRunReport report(form);
    const RunSettings settings = ReadRunSettings(form);
    RunResult result;
    // The settings, report and result are locals declared before the context, so they outlive it;
    // keep that order if another one is added.
    RunContext run{ReadPrimitiveDescription(form), settings, form.State, report, result};
    const ArcShape shape = ArcShapeOf(run);
    // The end points are worked out from the same shape and start angle that are passed on to the
    // line writer. Passing a different start to one of them would pair points with the wrong
    // quarter.
    const DiscNegativeLines written =
        DiscNegativeStepLines(shape, StepPointsAt(shape, start), start);
    for (const std::string& line : written.lines) RichTextBoxAdd(run, line);
    // Step returns only text, so the number of extra triangles is kept in the fixture for the test
    // to check afterwards.
    extraSteps = written.extraSteps;
    // The expected texts show this as one empty entry at the end, not as the word itself. That is
    // why each list of lines below finishes with an empty string, even when no face was written.
    RichTextBoxAdd(run, "EOF");
    return form.RichTextBox.Text();
  }

  // Holds the value of the latest Step call only; a further call overwrites it.
  int extraSteps = 0;
};

// The start angle alone picks the quarter. The step runs from 80 to 200 degrees, and although its
// end lies past 180 it still fans from 1 0 1, because 80 is below 90. The end point is -0.9397 0
// -0.342, and one extra triangle joins it to the corner -1 0 1.
TEST_F(DiscNegativeStep, StartBelowNinetyIsTheFirstQuarterEvenBeyondHalfCircle) {
  EXPECT_EQ(Step(80, 120), Lines({"3 16 1 0 1 -0.9397 0 -0.342 0.1736 0 0.9848",
                                  "3 16 1 0 1 -1 0 1  -0.9397 0 -0.342", ""}));
  EXPECT_EQ(extraSteps, 1);
}

TEST_F(DiscNegativeStep, OtherWindingFansFromSecondCornerWhenStartLiesFurtherOut) {
  form.ComboWinding.Select(0);
  EXPECT_EQ(Step(80, 120), Lines({"3 16 -1 0 1 0.1736 0 0.9848 -0.9397 0 -0.342",
                                  "3 16 1 0 1 0.1736 0 0.9848 -1 0 1", ""}));
}

// 90.45 degrees: the end point's Z rounds to 1, so the extra triangle as
// written would lie on the square's edge.
TEST_F(DiscNegativeStep, EndOnTheEdgeAfterRoundingGetsNoExtra) {
  // Sine of 90.45 degrees is about 0.99997, written as 1. An extra triangle would then have all
  // three corners at Z 1 and no area, so the decision has to look at the rounded value and not at
  // the angle.
  EXPECT_EQ(Step(88.6f, 1.85f), Lines({"3 16 1 0 1 -0.0079 0 1 0.0244 0 0.9997", ""}));
  EXPECT_EQ(extraSteps, 0);
}

// A start of 360 degrees lies past the last quarter, so no corner applies and only the closing
// empty line is left.
TEST_F(DiscNegativeStep, StartAtFullCircleWritesNothing) {
  EXPECT_EQ(Step(360, 22.5f), Lines({""}));
}

// Seven divisions over the whole circle cross 90, 180 and 270 degrees inside a step, so three
// extras are written and the count goes from 7 to 10.
TEST_F(DiscNegativeStep, EveryWrittenExtraCountsAsAStep) {
  // The division count is set before the fraction is chosen, so that the whole circle is taken of
  // seven divisions and not of sixteen.
  SetCount(form.Divisions_VScroll, 7);
  form.ComboSegments.Select(3);
  Generate();
  EXPECT_EQ(form.State.Steps.count, 7 + 3);  // the empty one at 360 is not counted
}

}  // namespace
}  // namespace quillon::testing
