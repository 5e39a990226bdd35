#include "generation/families/helical_cylinder.h"

#include "generation/families/circle_points.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

// The bottom point b(k) and the top point t(k) above it at the height
// k x d / 90 (d the step angle), rounded to 4 decimals.
struct Helix {
  Angle32 step;
  Point3 Bottom(int k) const { return CirclePoint(StepStart(0, step, k)); }
  Point3 Top(int k) const {
    Point3 p = Bottom(k);
    p.y = RoundHalfEven(static_cast<double>(k) * static_cast<double>(step) / 90.0, 4);
    return p;
  }
};

// The control point beyond the last seam, as the sloped cylinder places
// it: past an open end on a multiple of 90 degrees the end vertex plus the
// unit tangent, elsewhere the next vertex on the circle through the
// tangent's end; a whole circle goes on round.
Point3 BeyondLastSeam(const FamilyShape& shape, const Helix& helix) {
  const int m = shape.steps;
  if (m >= shape.divisions) return helix.Bottom(m + 1);
  if ((4 * m) % shape.divisions == 0) return StepAlongTangent(helix.Bottom(m));
  return ScaledCirclePoint(StepStart(0, helix.step, m + 1), TangentFactor(helix.step));
}

}  // namespace

BodyRecords CylinderHelicalBody(const FamilyShape& shape) {
  const Helix helix{StepAngleOf(shape.divisions)};
  const int m = shape.steps;
  BodyRecords body;
  body.push_back(Face(shape, {helix.Top(1), helix.Bottom(1), helix.Bottom(0)}));
  for (int k = 1; k < m; ++k)
    body.push_back(
        Face(shape, {helix.Top(k + 1), helix.Bottom(k + 1), helix.Bottom(k), helix.Top(k)}));
  for (int k = 1; k <= m; ++k) {
    const Point3 next = k == m ? BeyondLastSeam(shape, helix) : helix.Bottom(k + 1);
    body.push_back(ConditionalLine(helix.Top(k), helix.Bottom(k), helix.Bottom(k - 1), next));
  }
  return body;
}

BodyRecords CylinderHelicalEdgeBody(const FamilyShape& shape) {
  const Helix helix{StepAngleOf(shape.divisions)};
  BodyRecords body;
  for (int k = 0; k < shape.steps; ++k) body.push_back(EdgeLine(helix.Top(k), helix.Top(k + 1)));
  return body;
}

}  // namespace quillon
