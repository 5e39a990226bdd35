#include "generation/families/disc_negative_families.h"

#include "generation/families/circle_points.h"

namespace quillon {
namespace {

constexpr Angle32 kSixteenth = 22.5f;

// The corner above step k: for 8 divisions the circle point half a step
// further on, otherwise the tangent corner of the 16th the step lies in.
Point3 CornerOfStep(const FamilyShape& shape, Angle32 step, int k) {
  if (shape.divisions == 8) return CirclePoint(StepStart(0, step, k) + kSixteenth);
  return TangentCorner(k / (shape.divisions / 16));
}

}  // namespace

Point3 TangentCorner(int j) {
  static const double m = TangentFactor(kSixteenth / 2);
  return ScaledCirclePoint(kSixteenth / 2 + kSixteenth * static_cast<Angle32>(j), m);
}

BodyRecords DiscNegativeTangentBody(const FamilyShape& shape) {
  const Angle32 d = StepAngleOf(shape.divisions);
  BodyRecords body;
  for (int k = 0; k < shape.steps; ++k)
    body.push_back(Face(shape, {CirclePoint(StepStart(0, d, k)), CornerOfStep(shape, d, k),
                                CirclePoint(StepEnd(0, d, k))}));
  return body;
}

BodyRecords DiscNegativeTruncatedBody(const FamilyShape& shape) {
  const Angle32 d = StepAngleOf(shape.divisions);
  const Point3 corner{1, 0, CirclePoint(StepEnd(0, d, shape.steps - 1)).z};
  BodyRecords body;
  for (int k = 0; k < shape.steps; ++k)
    body.push_back(
        Face(shape, {corner, CirclePoint(StepEnd(0, d, k)), CirclePoint(StepStart(0, d, k))}));
  return body;
}

}  // namespace quillon
