// The run's stages for the nine first types: their shape derived once, the
// walk along the arc with the main bar moved at every step, and the lines of
// the pure body functions handed on to the output path.
#include <optional>

#include "generation/bodies/arc_bodies.h"
#include "generation/bodies/torus_body.h"
#include "generation/bodies/type_bodies.h"
#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "generation/run/body_output.h"

namespace quillon {

ArcShape ArcShapeOf(const RunContext& run) {
  const PrimitiveDescription& in = run.in;
  ArcShape shape;
  shape.type = in.type;
  shape.steps = run.s.Steps;
  shape.numbers = NumberRulesOf(run);
  shape.sizeText = in.sizeText;
  shape.size = ReadNumber(in.sizeText, shape.numbers.symbol);
  shape.ccw = IsCcwWinding(run);
  shape.wholeCircle = in.segmentFraction == 1;
  shape.libraryConventions = in.marks.libraryConventions;
  shape.oldStyleCylinders = in.marks.oldStyleCylinders;
  shape.pov = in.marks.pov;
  shape.folder48 = in.divisionsEntry == 1;
  shape.commaMark = run.settings.commaMark;
  return shape;
}

namespace {

// The corners of the step at `start`. A size text that is no number fails
// as the products of the first two corners do: with one message each when
// failures are captured, and then the run.
StepPoints StepPointsOf(RunContext& run, const ArcShape& shape, Angle32 start) {
  if (shape.size) return StepPointsAt(shape, start);
  for (const Angle32 angle : {start, shape.steps.angle + start}) {
    RRC(run, angle, shape.sizeText);
    RRS(run, angle, shape.sizeText);
  }
  ReadNumberOrFail(run, shape.sizeText);
  return {};
}

// Calls `step(index, start)` for every step of the arc, the main bar moved
// before each.
template <class Step>
void WalkArc(RunContext& run, Step&& step) {
  const StepAngles& steps = run.s.Steps;
  for (Count16 i = steps.first; i <= steps.last; ++i) {
    ShowProgress(run, ProgressBar::Main, i, steps.last);
    step(i, steps.StartOf(i));
  }
}

void AddLines(RunContext& run, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) RichTextBoxAdd(run, line);
}

// A walk that writes the line `line(shape, corners)` at every step.
template <class Line>
void WriteStepLines(RunContext& run, const ArcShape& shape, Line line) {
  WalkArc(run, [&](Count16, Angle32 start) {
    RichTextBoxAdd(run, line(shape, StepPointsOf(run, shape, start)));
  });
}

// Cone and Cylinder: the conditional lines after the walk, the inner bar
// moved at every seam; the run's last step index becomes the last seam's.
// The library's files open the section with a comment line and no blank.
void WriteConditionalSection(RunContext& run, const ArcShape& shape) {
  if (shape.libraryConventions) {
    RichTextBoxAdd(run, "0 // conditional lines");
  } else {
    RichTextBoxAdd(run, "");
    RichTextBoxAdd(run, "0 conditional lines");
  }
  const SeamValues seams = SeamValuesOf(shape);
  run.s.Steps.last = static_cast<Count16>(seams.last);
  for (int k = 0; k <= seams.last; ++k) {
    ShowProgress(run, ProgressBar::Inner, k, seams.last);
    if (const std::optional<std::string> line = SeamLine(shape, seams, k))
      RichTextBoxAdd(run, *line);
  }
}

}  // namespace

void WriteCircleBody(RunContext& run) { WriteStepLines(run, ArcShapeOf(run), CircleStepLine); }

void WriteRingBody(RunContext& run) { WriteStepLines(run, ArcShapeOf(run), RingStepLine); }

void WriteDiscBody(RunContext& run) { WriteStepLines(run, ArcShapeOf(run), DiscStepLine); }

void WriteConeBody(RunContext& run) {
  const ArcShape shape = ArcShapeOf(run);
  WriteStepLines(run, shape, ConeStepLine);
  WriteConditionalSection(run, shape);
}

void WriteCylinderBody(RunContext& run) {
  const ArcShape shape = ArcShapeOf(run);
  WriteStepLines(run, shape, CylinderStepLine);
  WriteConditionalSection(run, shape);
}

void WriteChordBody(RunContext& run) {
  const ArcShape shape = ArcShapeOf(run);
  if (ChordIsStrip(shape, run.in.divisions)) {
    std::vector<std::string> points;
    WalkArc(run, [&](Count16 i, Angle32 start) {
      const StepPoints p = StepPointsOf(run, shape, start);
      points.push_back(p.start.Joined());
      if (i == run.s.Steps.last) points.push_back(p.end.Joined());
    });
    return AddLines(run, ChordStripLines(shape, points));
  }
  WalkArc(run, [&](Count16 i, Angle32 start) {
    if (std::optional<std::string> line = ChordStepLine(shape, StepPointsOf(run, shape, start), i))
      RichTextBoxAdd(run, std::move(*line));
  });
}

void WriteDiscNegativeBody(RunContext& run) {
  const ArcShape shape = ArcShapeOf(run);
  WalkArc(run, [&](Count16, Angle32 start) {
    const DiscNegativeLines step =
        DiscNegativeStepLines(shape, StepPointsOf(run, shape, start), start);
    AddLines(run, step.lines);
    run.s.Steps.count += static_cast<Angle32>(step.extraSteps);
  });
}

void WriteDishBody(RunContext& run) {
  WalkArc(run, [](Count16, Angle32) {});
  // The illustration is meant to be seen against the origin marker.
  if (!run.in.marks.displayOrigin) {
    run.in.marks.displayOrigin = true;
    run.result.originMarkersTurnedOn = true;
  }
  AddLines(run, DishSectionLines(ArcShapeOf(run)));
}

// The walk sets the size text to the ratio of the radii, as the size box is
// to show it. Under the library's conventions the geometry is written whole
// after the walk.
void WriteTorusBody(RunContext& run) {
  const PrimitiveDescription& in = run.in;
  BodyOutput out(run);
  std::optional<TorusShape> torus;
  std::optional<TorusColumns> columns;
  WalkArc(run, [&](Count16 i, Angle32) {
    if (i == run.s.Steps.first)
      SetSizeText(run,
                  TorusSizeText(in.majorRadiusText, in.tubeRadiusText, run.settings.decimalSymbol));
    if (in.marks.libraryConventions) return;
    if (!torus) {
      torus = TorusShapeOf(ArcShapeOf(run), in.torusKind, in.divisions,
                           ReadNumberOrFail(run, in.sizeText));
      ExpectTorusOutput(*torus, out);
      columns.emplace(torus->tube);
    }
    WriteTorusMainStep(*torus, *columns, i, out);
  });
  if (in.marks.libraryConventions) WriteLibraryTorusBody(run);
  if (in.marks.pov) AddLines(run, TorusPovLines(ArcShapeOf(run), in.torusKind));
}

}  // namespace quillon
