// Cone and Cylinder: one conditional line per seam between neighbouring
// facets, from the top circle to the bottom circle, with control points on
// the neighbouring vertices. With the original style off, the control point
// beyond an open end (where no facet follows) moves onto the seam's tangent.
// Under the library's conventions it is the corner of the circumscribed
// polygon one step beyond the end, as the library's files have it.
#include <cmath>

#include "generation/bodies/arc_bodies.h"
#include "generation/bodies/tangent_corners.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

PointText Point(const NumberRules& rules, Angle32 angle, double radius, const char* y) {
  return {CoordText(rules, RoundedCos(rules, angle, radius)), y,
          CoordText(rules, RoundedSin(rules, angle, radius))};
}

// Moves a control point onto the tangent at the seam, keeping its height.
void MoveOntoTangent(const NumberRules& rules, PointText& p, Angle32 angle, const SeamValues& v) {
  const double radius = v.r > 0 ? v.tangent : v.tangent + 1;
  p.X = CoordText(rules, RoundedCos(rules, angle, radius));
  p.Z = CoordText(rules, RoundedSin(rules, angle, radius));
}

// The control point beyond an open end under the library's conventions: the
// circumscribed corner at `angle` on the control circle, whose radius is the
// size at height 1 (1 for a cylinder); an apex cone's lies on the bottom
// circle, as its other control points do.
PointText LibraryEndPoint(const ArcShape& shape, Angle32 angle, const SeamValues& v) {
  const NumberRules& rules = shape.numbers;
  Fraction radius{1, 1};
  if (v.cone) radius = ExactOr(shape.sizeText, rules.symbol, v.r);
  const bool apex = radius.num <= 0;
  if (apex) radius.num += radius.den;
  const UnitPoint unit = TangentUnit(angle, shape.steps.angle);
  return {CoordText(rules, FromUnits4(Scaled4(radius, unit.c))), apex ? " 0" : " 1",
          CoordText(rules, FromUnits4(Scaled4(radius, unit.s)))};
}

// The seam's top and bottom points and its two control points; an apex cone
// (r 0 or less) has its control points on the bottom circle.
struct SeamPoints {
  PointText top, bottom, before, after;
};

SeamPoints SeamPointsAt(const ArcShape& shape, const SeamValues& v, int k) {
  const NumberRules& rules = shape.numbers;
  const Angle32 step = shape.steps.angle;
  const Angle32 a = static_cast<float>(k) * step;
  const Angle32 before = a - step, after = step + a;
  SeamPoints p{Point(rules, a, v.r, " 1"), Point(rules, a, v.bottom, " 0"), {}, {}};
  if (v.r > 0) {
    p.before = Point(rules, before, v.r, " 1");
    p.after = Point(rules, after, v.r, " 1");
  } else {
    p.before = Point(rules, before, v.r + 1, " 0");
    p.after = Point(rules, after, v.r + 1, " 0");
  }
  if (shape.wholeCircle) return p;
  if (shape.libraryConventions) {
    if (k == 0) p.before = LibraryEndPoint(shape, before, v);
    if (k == v.last) p.after = LibraryEndPoint(shape, after, v);
    return p;
  }
  if (shape.oldStyleCylinders) return p;
  if (k == 0) MoveOntoTangent(rules, p.before, before, v);
  if (k == v.last) MoveOntoTangent(rules, p.after, after, v);
  return p;
}

}  // namespace

SeamValues SeamValuesOf(const ArcShape& shape) {
  const NumberRules& rules = shape.numbers;
  SeamValues v;
  v.r = ReadNumberOrFail(rules, shape.sizeText);
  v.cone = shape.type == kCone;
  v.bottom = v.cone ? ReadNumberOrFail(rules, NumText(rules, v.r + 1)) : v.r;
  const double radians = (rules.pi / 180.0) * static_cast<double>(shape.steps.angle);
  v.tangent = ReadNumberOrFail(rules, NumText(rules, v.r / std::cos(radians)));
  v.last = CInt16(static_cast<double>(shape.steps.count));
  return v;
}

std::optional<std::string> SeamLine(const ArcShape& shape, const SeamValues& v, int k) {
  // A whole circle's last position coincides with its first.
  if (k == v.last && shape.wholeCircle) return std::nullopt;
  const SeamPoints p = SeamPointsAt(shape, v, k);
  if (v.cone)
    return "5 24" + p.top.Joined() + p.bottom.Joined() + p.before.Joined() + p.after.Joined();
  // A cylinder's seam is vertical: the top point's X and Z at both heights.
  return "5 24" + p.top.Joined() + p.top.X + p.bottom.Y + p.top.Z + p.before.Joined() +
         p.after.Joined();
}

}  // namespace quillon
