// Cylinder: one quadrilateral per step between heights 0 and 1.
#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::string CylinderStepLine(const ArcShape& shape, const StepPoints& p) {
  const std::string bottom1 = p.start.X + " 0" + p.start.Z, top1 = p.start.X + " 1" + p.start.Z;
  const std::string bottom2 = p.end.X + " 0" + p.end.Z, top2 = p.end.X + " 1" + p.end.Z;
  return shape.ccw ? "4 16" + bottom2 + bottom1 + top1 + top2
                   : "4 16" + bottom1 + bottom2 + top2 + top1;
}

}  // namespace quillon
