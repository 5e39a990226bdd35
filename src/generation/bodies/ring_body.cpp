// Ring: one quadrilateral per step between the size circle and the circle
// one unit further out. Under the library's conventions each quadrilateral
// starts at the outer point of its lower angle, as most of the library's
// rings do; the winding is the same.
#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::string RingStepLine(const ArcShape& shape, const StepPoints& p) {
  const std::string P1 = p.start.Joined(), P2 = p.end.Joined(), P3 = p.outerEnd.Joined(),
                    P4 = p.outerStart.Joined();
  if (shape.libraryConventions)
    return shape.ccw ? "4 16" + P4 + P3 + P2 + P1 : "4 16" + P4 + P1 + P2 + P3;
  return shape.ccw ? "4 16" + P1 + P4 + P3 + P2 : "4 16" + P1 + P2 + P3 + P4;
}

}  // namespace quillon
