// Disc: one triangle per step from the centre to the arc.
#include "generation/output_lines.h"
#include "generation/step_points.h"
#include "generation/type_bodies.h"

namespace quillon {

void WriteDiscStep(RunContext& run) {
  ComputeStepPoints(run);
  const auto& p = run.s.PointTexts;
  const std::string P1 = p[0].Joined(), P2 = p[1].Joined();
  RichTextBoxAdd(run, IsCcwWinding(run) ? "3 16 0 0 0" + P1 + P2 : "3 16 0 0 0" + P2 + P1);
}

}  // namespace quillon
