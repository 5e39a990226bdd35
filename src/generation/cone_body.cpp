// Cone: one quadrilateral per step from the top circle (the size, at y = 1)
// to the bottom circle one unit further out; a triangle to the apex when the
// size is 0 or less.
#include "generation/output_lines.h"
#include "generation/step_points.h"
#include "generation/type_bodies.h"

namespace quillon {

void WriteConeStep(RunContext& run) {
  ComputeStepPoints(run);
  const auto& p = run.s.PointTexts;
  const std::string P1 = p[0].Joined(), P2 = p[1].Joined(), P3 = p[2].Joined(),
                    P4 = p[3].Joined();
  const bool ccw = IsCcwWinding(run);
  if (SizeValue(run) > 0)
    RichTextBoxAdd(run, ccw ? "4 16" + P1 + P2 + P3 + P4 : "4 16" + P1 + P4 + P3 + P2);
  else
    RichTextBoxAdd(run, ccw ? "3 16" + P1 + P3 + P4 : "3 16" + P1 + P4 + P3);
}

}  // namespace quillon
