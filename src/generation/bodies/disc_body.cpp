// Disc: one triangle per step from the centre to the arc.
#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::string DiscStepLine(const ArcShape& shape, const StepPoints& p) {
  const std::string P1 = p.start.Joined(), P2 = p.end.Joined();
  return shape.ccw ? "3 16 0 0 0" + P1 + P2 : "3 16 0 0 0" + P2 + P1;
}

}  // namespace quillon
