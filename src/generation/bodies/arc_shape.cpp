/*
 * Turns a step's start angle into its four corners, already rounded and written as coordinate
 * texts for the line builders to join.
 */
#include "generation/bodies/arc_shape.h"

namespace quillon {
namespace {

PointText CirclePoint(const NumberRules& rules, Angle32 angle, double radius) {
  return {CoordText(rules, RoundedCos(rules, angle, radius)), " 0",
          CoordText(rules, RoundedSin(rules, angle, radius))};
}

}  // namespace

StepPoints StepPointsAt(const ArcShape& shape, Angle32 start) {
  const NumberRules& rules = shape.numbers;
  const double size = *shape.size;
  const Angle32 end = shape.steps.angle + start;
  StepPoints p{CirclePoint(rules, start, size), CirclePoint(rules, end, size),
               CirclePoint(rules, end, size + 1), CirclePoint(rules, start, size + 1)};
  // The outer corners stay at 0, so size 2 slopes from radius 2 down to radius 3.
  if (shape.type == kCone) p.start.Y = p.end.Y = " 1";
  return p;
}

}  // namespace quillon
