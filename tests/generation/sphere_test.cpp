#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "generation/families/sphere_composites.h"
#include "generation/families/sphere_octant.h"
#include "generation/numbers/number_text.h"
#include "test_data.h"

namespace quillon {

// Found by argument lookup, so it stays outside the unnamed namespace.
std::ostream& operator<<(std::ostream& out, const SpherePoint& p) {
  return out << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}

namespace {

std::string PointsText(const auto& points) {
  std::string text;
  for (const SpherePoint& p : points)
    for (double v : {p.x, p.y, p.z}) text += ' ' + NumberText(v, ".");
  return text;
}

// The body as a file writes it with the point as decimal symbol, one line each.
std::string BodyText(const SphereOctant& octant) {
  std::string text;
  for (const SphereTriangle& f : octant.faces) text += "3 16" + PointsText(f.points) + '\n';
  for (const SphereConditionalLine& l : octant.conditionalLines)
    text += "5 24" + PointsText(l.points) + '\n';
  return text;
}

using testing::ReadTestData;

struct LatticeCase {
  int n, a, b, c;
  SpherePoint expected;
};

// Inner points worked out apart from this code; the boundary ones are the
// circle points of 16, 8 and 48 divisions.
TEST(SphereLatticePoint, MatchesWorkedValues) {
  const LatticeCase cases[] = {
      {4, 2, 1, 1, {0.7836, 0.4393, 0.4393}},  {4, 1, 2, 1, {0.4393, 0.7836, 0.4393}},
      {4, 1, 1, 2, {0.4393, 0.4393, 0.7836}},  {3, 1, 1, 1, {0.5774, 0.5774, 0.5774}},
      {12, 4, 4, 4, {0.5774, 0.5774, 0.5774}}, {12, 10, 1, 1, {0.981, 0.1371, 0.1371}},
      {12, 2, 7, 3, {0.2964, 0.8553, 0.425}},  {8, 3, 2, 3, {0.6322, 0.4479, 0.6322}},
      {4, 3, 1, 0, {0.9239, 0.3827, 0}},       {4, 1, 0, 3, {0.3827, 0, 0.9239}},
      {4, 0, 2, 2, {0, 0.7071, 0.7071}},       {2, 1, 1, 0, {0.7071, 0.7071, 0}},
      {12, 11, 0, 1, {0.9914, 0, 0.1305}},     {12, 0, 7, 5, {0, 0.7934, 0.6088}},
  };
  for (const LatticeCase& c : cases)
    EXPECT_EQ(SphereLatticePoint(c.n, c.a, c.b, c.c), c.expected)
        << "n " << c.n << " at " << c.a << ' ' << c.b << ' ' << c.c;
}

// A corner lies on two or three of the quarter circles; each gives it alike.
TEST(SphereLatticePoint, CornersAreTheAxisPoints) {
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(SphereLatticePoint(n, n, 0, 0), (SpherePoint{1, 0, 0})) << n;
    EXPECT_EQ(SphereLatticePoint(n, 0, n, 0), (SpherePoint{0, 1, 0})) << n;
    EXPECT_EQ(SphereLatticePoint(n, 0, 0, n), (SpherePoint{0, 0, 1})) << n;
  }
}

// The octant's edges are the quarter circles of 4n steps, the same points
// the round types write: x and z of the xz circle, and both edges meeting
// the y axis read the same cosines and sines.
TEST(SphereLatticePoint, EdgesAreTheCirclePoints) {
  for (int n : {2, 4, 12}) {
    for (int k = 0; k <= n; ++k) {
      const double angle = k * (360.0 / (4 * n)) * std::acos(-1.0) / 180;
      const double c = RoundHalfEven(std::cos(angle), 4) + 0.0;
      const double s = RoundHalfEven(std::sin(angle), 4) + 0.0;
      EXPECT_EQ(SphereLatticePoint(n, n - k, 0, k), (SpherePoint{c, 0, s})) << n << ' ' << k;
      EXPECT_EQ(SphereLatticePoint(n, n - k, k, 0), (SpherePoint{c, s, 0})) << n << ' ' << k;
      EXPECT_EQ(SphereLatticePoint(n, 0, n - k, k), (SpherePoint{0, c, s})) << n << ' ' << k;
    }
  }
}

TEST(SphereOctantBody, CountsFacesAndConditionalLines) {
  for (int n = 1; n <= 12; ++n) {
    const SphereOctant octant = SphereOctantBody(4 * n, 0.1);
    EXPECT_EQ(octant.faces.size(), static_cast<size_t>(n * n)) << n;
    EXPECT_EQ(octant.conditionalLines.size(), static_cast<size_t>(3 * n * (n + 1) / 2)) << n;
  }
}

TEST(SphereOctantBody, RefusesDivisionsNotAMultipleOfFour) {
  for (int divisions : {0, -4, 6, 10, 17}) {
    const SphereOctant octant = SphereOctantBody(divisions, 0.1);
    EXPECT_TRUE(octant.faces.empty()) << divisions;
    EXPECT_TRUE(octant.conditionalLines.empty()) << divisions;
  }
}

double Length(const SpherePoint& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

SpherePoint Minus(const SpherePoint& p, const SpherePoint& q) {
  return {p.x - q.x, p.y - q.y, p.z - q.z};
}

// Every corner lies in the octant and on the unit sphere up to the rounding
// of its three coordinates, and every face turns its right-hand normal
// outwards.
TEST(SphereOctantBody, FacesLieOnTheSphereFacingOut) {
  const double rounding = std::sqrt(3.0) * 0.00005;
  for (int divisions : {4, 8, 16, 48, 96}) {
    for (const SphereTriangle& f : SphereOctantBody(divisions, 1).faces) {
      for (const SpherePoint& p : f.points) {
        EXPECT_NEAR(Length(p), 1, rounding) << divisions << ' ' << p;
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.z >= 0) << divisions << ' ' << p;
      }
      const SpherePoint u = Minus(f.points[1], f.points[0]), v = Minus(f.points[2], f.points[0]);
      const SpherePoint normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
      const SpherePoint& p = f.points[0];
      EXPECT_GT(normal.x * p.x + normal.y * p.y + normal.z * p.z, 0) << divisions << ' ' << p;
    }
  }
}

using Edge = std::pair<std::tuple<double, double, double>, std::tuple<double, double, double>>;

std::tuple<double, double, double> Key(const SpherePoint& p) { return {p.x, p.y, p.z}; }

Edge EdgeKey(const SpherePoint& p, const SpherePoint& q) {
  return Key(p) < Key(q) ? Edge{Key(p), Key(q)} : Edge{Key(q), Key(p)};
}

// Each conditional line lies on an edge of the faces, once, and its controls
// are the far corners of the faces on either side. An edge of the octant has
// one face; its other control is that corner moved to -h beyond the edge's
// plane, where the neighbouring octant's corner would be.
TEST(SphereOctantBody, ConditionalLinesSeparateNeighbouringFaces) {
  for (auto [divisions, h] : {std::pair{4, 0.1}, {8, 0.1}, {16, 0.1}, {48, 1.0}}) {
    const SphereOctant octant = SphereOctantBody(divisions, h);
    std::map<Edge, std::vector<SpherePoint>> farCorners;
    for (const SphereTriangle& f : octant.faces)
      for (int i = 0; i < 3; ++i)
        farCorners[EdgeKey(f.points[i], f.points[(i + 1) % 3])].push_back(f.points[(i + 2) % 3]);
    EXPECT_EQ(farCorners.size(), octant.conditionalLines.size()) << divisions;

    std::map<Edge, int> seen;
    for (const SphereConditionalLine& l : octant.conditionalLines) {
      const auto& [p, q, c1, c2] = l.points;
      const Edge edge = EdgeKey(p, q);
      ASSERT_TRUE(farCorners.count(edge)) << divisions << ' ' << p << ' ' << q;
      EXPECT_EQ(++seen[edge], 1) << divisions << ' ' << p << ' ' << q;
      const std::vector<SpherePoint>& corners = farCorners[edge];
      if (corners.size() == 2) {
        EXPECT_TRUE((c1 == corners[0] && c2 == corners[1]) ||
                    (c1 == corners[1] && c2 == corners[0]))
            << divisions << ' ' << p << ' ' << q;
        continue;
      }
      ASSERT_EQ(corners.size(), 1u);
      const bool firstIsCorner = c1 == corners[0];
      EXPECT_TRUE(firstIsCorner || c2 == corners[0]) << divisions << ' ' << p << ' ' << q;
      const SpherePoint& outside = firstIsCorner ? c2 : c1;
      const int onEdgePlane =
          (p.x == 0 && q.x == 0) + (p.y == 0 && q.y == 0) + (p.z == 0 && q.z == 0);
      EXPECT_EQ(onEdgePlane, 1) << divisions << ' ' << p << ' ' << q;
      const SpherePoint expected{p.x == 0 && q.x == 0 ? -h : outside.x,
                                 p.y == 0 && q.y == 0 ? -h : outside.y,
                                 p.z == 0 && q.z == 0 ? -h : outside.z};
      EXPECT_EQ(outside, expected) << divisions << ' ' << p << ' ' << q;
    }
  }
}

// Which end point the -h control copies, line by line, at the three edges
// of a single-face octant: L with z, U with x, L with y moved out.
TEST(SphereOctantBody, FallbackControlsOfTheSmallestOctant) {
  const SphereOctant octant = SphereOctantBody(4, 1);
  const SpherePoint l{1, 0, 0}, u{0, 1, 0}, r{0, 0, 1};
  ASSERT_EQ(octant.faces.size(), 1u);
  EXPECT_EQ(octant.faces[0], (SphereTriangle{{l, u, r}}));
  const std::vector<SphereConditionalLine> expected = {
      {{l, u, SpherePoint{1, 0, -1}, r}},
      {{u, r, l, SpherePoint{-1, 1, 0}}},
      {{l, r, u, SpherePoint{1, -1, 0}}},
  };
  EXPECT_EQ(octant.conditionalLines, expected);
}

// The whole 16-division body, as its file lists it, worked out apart from
// this code.
TEST(SphereOctantBody, SixteenDivisionsWholeBody) {
  EXPECT_EQ(BodyText(SphereOctantBody(16, 0.1)), ReadTestData("sphere_1-8_16_body.txt"));
}

using Matrix = std::array<double, 9>;

std::vector<Matrix> Matrices(const std::vector<SphereReference>& references) {
  std::vector<Matrix> matrices;
  for (const SphereReference& r : references) matrices.push_back(r.matrix);
  return matrices;
}

constexpr Matrix M(int sx, int sy, int sz) {
  return {1.0 * sx, 0, 0, 0, 1.0 * sy, 0, 0, 0, 1.0 * sz};
}

TEST(SphereCompositeReferences, MirrorsInOrder) {
  EXPECT_EQ(Matrices(SphereCompositeReferences(2, "", SphereCopies::Mirrors)),
            (std::vector<Matrix>{M(1, 1, 1), M(-1, 1, 1)}));
  EXPECT_EQ(Matrices(SphereCompositeReferences(4, "8\\", SphereCopies::Mirrors)),
            (std::vector<Matrix>{M(1, 1, 1), M(1, 1, -1), M(-1, 1, 1), M(-1, 1, -1)}));
  EXPECT_EQ(Matrices(SphereCompositeReferences(8, "", SphereCopies::Mirrors)),
            (std::vector<Matrix>{M(1, 1, 1), M(1, 1, -1), M(1, -1, 1), M(1, -1, -1), M(-1, 1, 1),
                                 M(-1, 1, -1), M(-1, -1, 1), M(-1, -1, -1)}));
}

TEST(SphereCompositeReferences, RotationsInOrder) {
  const Matrix i{1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Matrix a{0, 0, -1, 0, 1, 0, 1, 0, 0}, b{-1, 0, 0, 0, 1, 0, 0, 0, -1};
  const Matrix c{0, 0, 1, 0, 1, 0, -1, 0, 0};
  EXPECT_EQ(Matrices(SphereCompositeReferences(2, "48\\", SphereCopies::Rotations)),
            (std::vector<Matrix>{i, a}));
  EXPECT_EQ(Matrices(SphereCompositeReferences(4, "48\\", SphereCopies::Rotations)),
            (std::vector<Matrix>{i, a, b, c}));
  EXPECT_EQ(Matrices(SphereCompositeReferences(8, "48\\", SphereCopies::Rotations)),
            (std::vector<Matrix>{i, c, b, a, Matrix{-1, 0, 0, 0, -1, 0, 0, 0, 1},
                                 Matrix{0, 0, -1, 0, -1, 0, -1, 0, 0},
                                 Matrix{1, 0, 0, 0, -1, 0, 0, 0, -1},
                                 Matrix{0, 0, 1, 0, -1, 0, 1, 0, 0}}));
}

double Determinant(const Matrix& m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
         m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Every whole sphere covers each octant once; turned copies keep the
// winding, so none of them mirrors.
TEST(SphereCompositeReferences, WholeSphereCoversEveryOctantOnce) {
  for (SphereCopies copies : {SphereCopies::Mirrors, SphereCopies::Rotations}) {
    std::map<std::tuple<double, double, double>, int> octants;
    for (const SphereReference& r : SphereCompositeReferences(8, "", copies)) {
      const Matrix& m = r.matrix;
      ++octants[{m[0] + m[1] + m[2], m[3] + m[4] + m[5], m[6] + m[7] + m[8]}];
      if (copies == SphereCopies::Rotations) {
        EXPECT_EQ(Determinant(m), 1);
      }
    }
    EXPECT_EQ(octants.size(), 8u);
  }
}

TEST(SphereCompositeReferences, ReferenceTheFoldersOwnEighthAtTheOrigin) {
  for (const char* prefix : {"", "8\\", "48\\"}) {
    const auto references = SphereCompositeReferences(4, prefix, SphereCopies::Mirrors);
    ASSERT_EQ(references.size(), 4u);
    for (const SphereReference& r : references) {
      EXPECT_EQ(r.file, std::string(prefix) + "1-8sphe.dat");
      EXPECT_EQ(r.position, SpherePoint{});
      EXPECT_EQ(SphereReference::kColour, 16);
    }
  }
}

TEST(SphereCompositeReferences, NoneForOtherFractions) {
  for (int eighths : {0, 1, 3, 5, 16})
    EXPECT_TRUE(SphereCompositeReferences(eighths, "", SphereCopies::Rotations).empty()) << eighths;
}

}  // namespace
}  // namespace quillon
