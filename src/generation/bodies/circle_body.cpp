// Circle: one edge line per step, along the arc.
#include "generation/bodies/arc_bodies.h"

namespace quillon {

std::string CircleStepLine(const ArcShape&, const StepPoints& p) {
  return "2 24" + p.start.Joined() + p.end.Joined();
}

}  // namespace quillon
