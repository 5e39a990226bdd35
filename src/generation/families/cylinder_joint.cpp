#include "generation/families/cylinder_joint.h"

#include <array>
#include <cmath>

#include "generation/families/circle_points.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

constexpr int kDivisions = kJointDivisions;

double R4(double v) { return RoundHalfEven(v, 4); }

// The big cylinder's quarter polygon in the (|x|, height) plane, heights
// from its axis: Q(j) = (R u4 sin(22.5 j), R u4 cos(22.5 j)), j = 0 ... 4.
struct BigPolygon {
  double radius;
  std::array<double, 5> x{}, height{};

  explicit BigPolygon(double r) : radius(r) {
    const Angle32 step = StepAngleOf(kDivisions);
    for (int j = 0; j <= 4; ++j) {
      x[j] = r * RoundedSin(StepStart(0, step, j));
      height[j] = r * RoundedCos(StepStart(0, step, j));
    }
  }

  // How far below y = 0 the polygon lies at |x| = a (a at most R): on the
  // straight line between the two corners around a.
  double Drop(double a) const {
    int j = 0;
    while (j < 3 && a > x[j + 1]) ++j;
    const double along = (a - x[j]) / (x[j + 1] - x[j]);
    return radius - (height[j] + along * (height[j + 1] - height[j]));
  }
};

// A vertex of the small circle: exact, and its top and bottom points
// rounded.
struct Vertex {
  double x, z, y;  // y the bottom's height
  Point3 Top() const { return {R4(x), 0, R4(z)}; }
  Point3 Bottom() const { return {R4(x), R4(y), R4(z)}; }
  bool Flat() const { return Top() == Bottom(); }
};

// Where the small edge a -> b crosses the line |x| = Q(j).x of a corner of
// the big polygon below r: the point on the edge at that corner's height,
// and how far along the edge it lies.
struct Crossing {
  Point3 point;
  double t;
};

std::optional<Crossing> CrossingOf(const Vertex& a, const Vertex& b, const BigPolygon& big,
                                   double r) {
  const double ax = std::fabs(a.x), bx = std::fabs(b.x);
  for (int j = 1; j <= 3; ++j) {
    const double corner = big.x[j];
    if (corner >= r || (ax - corner) * (bx - corner) >= 0) continue;
    const double t = (ax - corner) / (ax - bx);
    const double side = (a.x != 0 ? a.x : b.x) < 0 ? -1 : 1;
    const Point3 c{R4(side * corner), R4(big.height[j] - big.radius), R4(a.z + t * (b.z - a.z))};
    return Crossing{c, t};
  }
  return std::nullopt;
}

void AddEdgeFaces(BodyRecords& body, const FamilyShape& shape, const Vertex& a, const Vertex& b,
                  const std::optional<Crossing>& c) {
  const Point3 ta = a.Top(), tb = b.Top(), ba = a.Bottom(), bb = b.Bottom();
  if (a.Flat()) {
    body.push_back(Face(shape, {ta, tb, bb}));
  } else if (b.Flat()) {
    body.push_back(Face(shape, {ta, tb, ba}));
  } else if (!c) {
    body.push_back(Face(shape, {ta, tb, bb, ba}));
  } else if (c->t < 0.5) {
    body.push_back(Face(shape, {ta, c->point, ba}));
    body.push_back(Face(shape, {ta, tb, bb, c->point}));
  } else {
    body.push_back(Face(shape, {tb, bb, c->point}));
    body.push_back(Face(shape, {ta, tb, c->point, ba}));
  }
}

}  // namespace

BodyRecords CylinderJointBody(const FamilyShape& shape) {
  const double r = shape.radii.small;
  const BigPolygon big(shape.radii.big);
  const Angle32 step = StepAngleOf(kDivisions);
  std::array<Vertex, kDivisions> v{};
  for (int k = 0; k < kDivisions; ++k) {
    const Angle32 a = StepStart(0, step, k);
    const double x = r * RoundedCos(a), z = r * RoundedSin(a);
    v[k] = {x, z, -big.Drop(std::fabs(x))};
  }
  BodyRecords body;
  std::vector<Point3> curve;  // the bottom curve in angle order
  for (int k = 0; k < kDivisions; ++k) {
    const Vertex& a = v[k];
    const Vertex& b = v[(k + 1) % kDivisions];
    const std::optional<Crossing> c = CrossingOf(a, b, big, r);
    AddEdgeFaces(body, shape, a, b, c);
    curve.push_back(a.Bottom());
    if (c) curve.push_back(c->point);
  }
  for (size_t i = 0; i < curve.size(); ++i)
    body.push_back(EdgeLine(curve[i], curve[(i + 1) % curve.size()]));
  for (int k = 0; k < kDivisions; ++k) {
    if (v[k].Flat()) continue;
    const Vertex& next = v[(k + 1) % kDivisions];
    const Vertex& before = v[(k + kDivisions - 1) % kDivisions];
    body.push_back(ConditionalLine(v[k].Top(), v[k].Bottom(), next.Top(), before.Top()));
  }
  return body;
}

}  // namespace quillon
