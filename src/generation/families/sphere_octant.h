// The eighth sphere: the octant x, y, z >= 0 of the unit sphere, as faces and
// conditional lines over a triangular lattice of points.
//
// With N = divisions / 4 steps along each quarter circle, the lattice points
// are (a, b, c) with a + b + c = N: a counts steps from the plane x = 0, b from
// y = 0 and c from z = 0. Points on the octant's three edges lie on the
// quarter circles; inner points are where three great circles, one for each
// of a, b and c, nearly meet.
#pragma once

#include <array>
#include <vector>

namespace quillon {

// A point whose coordinates are already rounded to 4 decimals.
struct SpherePoint {
  double x = 0, y = 0, z = 0;
  bool operator==(const SpherePoint&) const = default;
};

struct SphereTriangle {
  static constexpr int kColour = 16;
  std::array<SpherePoint, 3> points;
  bool operator==(const SphereTriangle&) const = default;
};

struct SphereConditionalLine {
  static constexpr int kColour = 24;
  std::array<SpherePoint, 4> points;  // the line's two ends, then its two controls
  bool operator==(const SphereConditionalLine&) const = default;
};

struct SphereOctant {
  std::vector<SphereTriangle> faces;                    // N^2, right-hand normal outwards
  std::vector<SphereConditionalLine> conditionalLines;  // 3N(N+1)/2
};

// The lattice point (a, b, c) of a quarter circle of n steps; a + b + c = n.
SpherePoint SphereLatticePoint(int n, int a, int b, int c);

// The whole octant for a multiple of 4 divisions; empty for any other count.
// Conditional lines along the octant's open edges take a control point at
// -edgeDepth beyond the edge's plane, where the neighbouring octant would be.
SphereOctant SphereOctantBody(int divisions, double edgeDepth);

}  // namespace quillon
