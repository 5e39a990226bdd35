// Cylinder: one quadrilateral per step between heights 0 and 1.
#include "generation/output_lines.h"
#include "generation/step_points.h"
#include "generation/type_bodies.h"

namespace quillon {

void WriteCylinderStep(RunContext& run) {
  ComputeStepPoints(run);
  const auto& p = run.s.PointTexts;
  const std::string bottom1 = p[0].X + " 0" + p[0].Z, top1 = p[0].X + " 1" + p[0].Z;
  const std::string bottom2 = p[1].X + " 0" + p[1].Z, top2 = p[1].X + " 1" + p[1].Z;
  RichTextBoxAdd(run, IsCcwWinding(run) ? "4 16" + bottom2 + bottom1 + top1 + top2
                                        : "4 16" + bottom1 + bottom2 + top2 + top1);
}

}  // namespace quillon
