#include "generation/families/sphere_octant.h"

#include <cmath>
#include <numbers>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

// No generation state holds the sphere's angles, so they stay in double
// throughout: angle k is k x (90 / n) degrees.
struct Angle {
  double c, s;
};

Angle StepAngle(int n, int k) {
  const double radians = k * (90.0 / n) * (std::numbers::pi / 180);
  return {std::cos(radians), std::sin(radians)};
}

struct Vec {
  double x, y, z;
};

Vec Cross(const Vec& u, const Vec& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Scaled so that x + y + z = 1. This also picks the octant's side of the
// two antipodal intersections: both give the same point.
Vec OnUnitSumPlane(const Vec& v) {
  const double sum = v.x + v.y + v.z;
  return {v.x / sum, v.y / sum, v.z / sum};
}

SpherePoint Rounded(double x, double y, double z) {
  // Adding 0 turns a negative zero into zero.
  return {RoundHalfEven(x, 4) + 0.0, RoundHalfEven(y, 4) + 0.0, RoundHalfEven(z, 4) + 0.0};
}

SpherePoint InnerPoint(int n, int a, int b, int c) {
  const Angle ta = StepAngle(n, a), tb = StepAngle(n, b), tc = StepAngle(n, c);
  // Normals of the great circles through each pair of points.
  const Vec na = Cross({ta.s, ta.c, 0}, {ta.s, 0, ta.c});
  const Vec nb = Cross({tb.c, tb.s, 0}, {0, tb.s, tb.c});
  const Vec nc = Cross({tc.c, 0, tc.s}, {0, tc.c, tc.s});
  const Vec ab = OnUnitSumPlane(Cross(na, nb));
  const Vec bc = OnUnitSumPlane(Cross(nb, nc));
  const Vec ca = OnUnitSumPlane(Cross(nc, na));
  const Vec mean{(ab.x + bc.x + ca.x) / 3, (ab.y + bc.y + ca.y) / 3, (ab.z + bc.z + ca.z) / 3};
  const double length = std::sqrt(mean.x * mean.x + mean.y * mean.y + mean.z * mean.z);
  return Rounded(mean.x / length, mean.y / length, mean.z / length);
}

// Lattice points by (b, c); a = n - b - c.
class Lattice {
 public:
  explicit Lattice(int n) : n_(n), points_(static_cast<size_t>((n + 1) * (n + 1))) {
    for (int b = 0; b <= n; ++b)
      for (int c = 0; b + c <= n; ++c)
        points_[Index(b, c)] = SphereLatticePoint(n, n - b - c, b, c);
  }
  const SpherePoint& operator()(int b, int c) const { return points_[Index(b, c)]; }

 private:
  size_t Index(int b, int c) const { return static_cast<size_t>(b * (n_ + 1) + c); }
  int n_;
  std::vector<SpherePoint> points_;
};

// Row r and column m of the lattice: L is the cell's corner, U one step up in
// b, R one step on in c, V both.
void AddFaces(const Lattice& p, int n, std::vector<SphereTriangle>& faces) {
  for (int r = 0; r < n; ++r)
    for (int m = 0; m < n - r; ++m) {
      faces.push_back({{p(r, m), p(r + 1, m), p(r, m + 1)}});
      if (m < n - r - 1) faces.push_back({{p(r + 1, m), p(r + 1, m + 1), p(r, m + 1)}});
    }
}

void AddConditionalLines(const Lattice& p, int n, double depth,
                         std::vector<SphereConditionalLine>& lines) {
  for (int r = 0; r < n; ++r)
    for (int m = 0; m < n - r; ++m) {
      const SpherePoint& l = p(r, m);
      const SpherePoint& u = p(r + 1, m);
      const SpherePoint& right = p(r, m + 1);
      const SpherePoint a = m == 0 ? SpherePoint{l.x, l.y, -depth} : p(r + 1, m - 1);
      const SpherePoint b = m == n - r - 1 ? SpherePoint{-depth, u.y, u.z} : p(r + 1, m + 1);
      const SpherePoint c = r == 0 ? SpherePoint{l.x, -depth, l.z} : p(r - 1, m + 1);
      lines.push_back({{l, u, a, right}});
      lines.push_back({{u, right, l, b}});
      lines.push_back({{l, right, u, c}});
    }
}

}  // namespace

SpherePoint SphereLatticePoint(int n, int a, int b, int c) {
  if (c == 0) {
    const Angle t = StepAngle(n, b);
    return Rounded(t.c, t.s, 0);
  }
  if (b == 0) {
    const Angle t = StepAngle(n, c);
    return Rounded(t.c, 0, t.s);
  }
  if (a == 0) {
    const Angle t = StepAngle(n, c);
    return Rounded(0, t.c, t.s);
  }
  return InnerPoint(n, a, b, c);
}

SphereOctant SphereOctantBody(int divisions, double edgeDepth) {
  SphereOctant octant;
  if (divisions <= 0 || divisions % 4 != 0) return octant;
  const int n = divisions / 4;
  const Lattice lattice(n);
  octant.faces.reserve(static_cast<size_t>(n) * n);
  octant.conditionalLines.reserve(static_cast<size_t>(3 * n * (n + 1) / 2));
  AddFaces(lattice, n, octant.faces);
  AddConditionalLines(lattice, n, edgeDepth, octant.conditionalLines);
  return octant;
}

}  // namespace quillon
