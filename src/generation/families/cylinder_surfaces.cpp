#include "generation/families/cylinder_surfaces.h"

#include <cmath>

#include "generation/families/circle_points.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

Point3 Lifted(Point3 p, double height) { return {p.x, height, p.z}; }

// A sloped cylinder: the bottom circle b(a) and above it the top point at
// the slope's height, which is 0 where the arc starts.
struct Slope {
  Angle32 start;  // a0
  bool fromOne;   // height 1 - cos a (cyls), else -cos a (cyls2)
  double Height(const Point3& bottom) const {
    return RoundHalfEven(fromOne ? 1 - bottom.x : -bottom.x, 4);
  }
  Point3 Top(const Point3& bottom) const { return Lifted(bottom, Height(bottom)); }
};

// Whether the arc ends where the slope comes down to height 0 again (the
// whole circle for cyls, half of it for cyls2); the last face is then a
// triangle and the seam there has no conditional line.
bool ClosesAtEnd(const FamilyShape& shape, const Slope& slope) {
  return slope.fromOne ? shape.steps == shape.divisions : 2 * shape.steps == shape.divisions;
}

void AddSlopedFaces(BodyRecords& body, const FamilyShape& shape, const Slope& slope) {
  const Angle32 d = StepAngleOf(shape.divisions);
  const bool closes = ClosesAtEnd(shape, slope);
  for (int k = 0; k < shape.steps; ++k) {
    const Point3 b0 = CirclePoint(StepStart(slope.start, d, k));
    const Point3 b1 = CirclePoint(StepEnd(slope.start, d, k));
    if (k == 0)
      body.push_back(Face(shape, {slope.Top(b1), b1, b0}));
    else if (closes && k == shape.steps - 1)
      body.push_back(Face(shape, {b0, slope.Top(b0), b1}));
    else
      body.push_back(Face(shape, {slope.Top(b0), slope.Top(b1), b1, b0}));
  }
}

// Under the library's conventions an open end on a multiple of 90 degrees
// takes its control point one unit along the tangent instead.
bool EndsOnQuarter(const FamilyShape& shape, Angle32 end) {
  return shape.libraryConventions && std::fmod(static_cast<double>(end), 90.0) == 0;
}

// Seams from the bottom to the top at every vertex but those of height 0;
// the control points are the neighbouring bottom vertices, and beyond an
// open end the point on the tangent at the seam.
void AddSlopedSeams(BodyRecords& body, const FamilyShape& shape, const Slope& slope) {
  const Angle32 d = StepAngleOf(shape.divisions);
  const int last = ClosesAtEnd(shape, slope) ? shape.steps - 1 : shape.steps;
  const bool openEnd = shape.steps < shape.divisions;
  const double q = TangentFactor(d);
  for (int k = 1; k <= last; ++k) {
    const Angle32 a = StepStart(slope.start, d, k);
    const Angle32 before = a - d, after = d + a;
    const Point3 b = CirclePoint(a);
    // The library writes the point beyond a quarter's end last.
    if (openEnd && k == shape.steps && EndsOnQuarter(shape, a)) {
      body.push_back(ConditionalLine(b, slope.Top(b), CirclePoint(before), StepAlongTangent(b)));
      continue;
    }
    const Point3 next =
        openEnd && k == shape.steps ? ScaledCirclePoint(after, q) : CirclePoint(after);
    body.push_back(ConditionalLine(b, slope.Top(b), next, CirclePoint(before)));
  }
}

BodyRecords SlopedBody(const FamilyShape& shape, const Slope& slope) {
  BodyRecords body;
  AddSlopedFaces(body, shape, slope);
  AddSlopedSeams(body, shape, slope);
  return body;
}

}  // namespace

BodyRecords CylinderPlainBody(const FamilyShape& shape) {
  const Angle32 d = StepAngleOf(shape.divisions);
  BodyRecords body;
  for (int k = 0; k < shape.steps; ++k) {
    const Point3 b0 = CirclePoint(StepStart(0, d, k));
    const Point3 b1 = CirclePoint(StepEnd(0, d, k));
    body.push_back(Face(shape, {b1, b0, Lifted(b0, 1), Lifted(b1, 1)}));
  }
  return body;
}

BodyRecords CylinderSlopedBody(const FamilyShape& shape) { return SlopedBody(shape, {0, true}); }

BodyRecords CylinderSlopedConvexBody(const FamilyShape& shape) {
  return SlopedBody(shape, {90, false});
}

}  // namespace quillon
