// Cone: one quadrilateral per step from the top circle (the size, at y = 1)
// to the bottom circle one unit further out; a triangle to the apex when the
// size is 0 or less.
#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::string ConeStepLine(const ArcShape& shape, const StepPoints& p) {
  const std::string P1 = p.start.Joined(), P2 = p.end.Joined(), P3 = p.outerEnd.Joined(),
                    P4 = p.outerStart.Joined();
  if (*shape.size > 0) return shape.ccw ? "4 16" + P1 + P2 + P3 + P4 : "4 16" + P1 + P4 + P3 + P2;
  return shape.ccw ? "3 16" + P1 + P3 + P4 : "3 16" + P1 + P4 + P3;
}

}  // namespace quillon
