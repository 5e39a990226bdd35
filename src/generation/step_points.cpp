#include "generation/step_points.h"

#include "generation/output_lines.h"

namespace quillon {
namespace {

PointText CirclePoint(RunContext& run, Angle32 angle, const Multiplier& radius) {
  return {CoordText(run, RRC(run, angle, radius)), " 0", CoordText(run, RRS(run, angle, radius))};
}

}  // namespace

double SizeValue(const RunContext& run) { return ReadNumberOrFail(run, run.in.sizeText); }

void ComputeStepPoints(RunContext& run) {
  RunState& s = run.s;
  auto& p = s.PointTexts;
  const std::string size = run.in.sizeText;
  const Angle32 endAngle = s.StepAngle + s.CurrentAngle;
  p[0] = CirclePoint(run, s.CurrentAngle, size);
  p[1] = CirclePoint(run, endAngle, size);
  const double outer = SizeValue(run) + 1;
  p[2] = CirclePoint(run, endAngle, outer);
  p[3] = CirclePoint(run, s.CurrentAngle, outer);
  if (s.PrimType == kCone) p[0].Y = p[1].Y = " 1";
}

}  // namespace quillon
