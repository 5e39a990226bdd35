// Circle: one edge line per step, along the arc.
#include "generation/output_lines.h"
#include "generation/step_points.h"
#include "generation/type_bodies.h"

namespace quillon {

void WriteCircleStep(RunContext& run) {
  ComputeStepPoints(run);
  const auto& p = run.s.PointTexts;
  RichTextBoxAdd(run, "2 24" + p[0].Joined() + p[1].Joined());
}

}  // namespace quillon
