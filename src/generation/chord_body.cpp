// Chord: a fan of triangles from the arc's start point (the size text at
// angle 0) over every step but the first.
#include "generation/arc_bodies.h"

namespace quillon {

std::optional<std::string> ChordStepLine(const ArcShape& shape, const StepPoints& p, Count16 index) {
  if (index <= 0) return std::nullopt;
  const std::string P1 = p.start.Joined(), P2 = p.end.Joined();
  const std::string fan = "3 16 " + shape.sizeText + " 0 0";
  return shape.ccw ? fan + P1 + P2 : fan + P2 + P1;
}

}  // namespace quillon
