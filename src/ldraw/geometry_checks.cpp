#include "ldraw/geometry_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "ldraw/check_codes.h"

namespace quillon::ldraw {
namespace {

struct P {
  double x = 0, y = 0, z = 0;
};
P operator-(const P& a, const P& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P operator+(const P& a, const P& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P Cross(const P& a, const P& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const P& a, const P& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const P& a) { return std::sqrt(Dot(a, a)); }

// The angle between two directions, in degrees.
double Degrees(const P& a, const P& b) {
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * 180.0 / std::numbers::pi;
}

P Point(const DrawingLine& line, int i) {
  return {line.v[i * 3], line.v[i * 3 + 1], line.v[i * 3 + 2]};
}

std::string Number(int n) { return std::to_string(n); }

std::string OneDecimal(double v) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 1);
  return std::string(text, r.ptr);
}

// Corners closer than kCoincidentDistance, on the decimals as written.
bool Coincide(const DrawingLine& line, int i, int j) {
  return CloserThan(line, i, j, kCoincidentDecimals);
}

// The angle at `corner` between the edges to `p` and to `q`, in degrees.
double CornerAngle(const P& corner, const P& p, const P& q) {
  return Degrees(p - corner, q - corner);
}

// An interior angle that makes its corner no corner: too sharp or too flat.
bool Flat(double angle) { return angle < kColinearAngle || angle > kStraightAngle; }

// The first two corners that coincide, as 1-based numbers.
std::optional<std::pair<int, int>> CoincidentPair(const DrawingLine& line, int corners) {
  for (int i = 0; i < corners; ++i)
    for (int j = i + 1; j < corners; ++j)
      if (Coincide(line, i, j)) return std::pair{i + 1, j + 1};
  return std::nullopt;
}

void Triangle(const DrawingLine& line, int number, Findings& findings) {
  const P p[] = {Point(line, 0), Point(line, 1), Point(line, 2)};
  if (const auto pair = CoincidentPair(line, 3))
    return findings.Add(number, Check::DegenerateTriangle,
                        "triangle's points " + Number(pair->first) + " and " +
                            Number(pair->second) + " coincide");
  // A long thin sliver has a sharp tip but covers its area; only a corner
  // as good as straight folds the triangle onto a line.
  for (int i = 0; i < 3; ++i) {
    const double angle = CornerAngle(p[i], p[(i + 1) % 3], p[(i + 2) % 3]);
    if (angle > kStraightAngle)
      return findings.Add(number, Check::DegenerateTriangle,
                          "triangle's angle at its point " + Number(i + 1) + " is " +
                              OneDecimal(angle) + " degrees: its points lie on one line");
  }
}

// Whether the diagonal from p[i] to p[i+2] has the other two corners on
// opposite sides of it.
bool Separates(const P (&p)[4], int i) {
  const P& a = p[i];
  const P diagonal = p[i + 2] - a;
  return Dot(Cross(diagonal, p[i + 1] - a), Cross(diagonal, p[(i + 3) % 4] - a)) < 0;
}

// The corner of a concave quad that points inwards: the one whose turn is
// against the quad's own orientation (its area normal, by Newell's sum).
int ReflexCorner(const P (&p)[4]) {
  P normal;
  for (int i = 0; i < 4; ++i) normal = normal + Cross(p[i], p[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i)
    if (Dot(Cross(p[i] - p[(i + 3) % 4], p[(i + 1) % 4] - p[i]), normal) < 0) return i + 1;
  return 1;
}

// How far a convex quad is bent: the larger of the angles its two triangles
// meet at, split along either diagonal.
double Bend(const P (&p)[4]) {
  const auto split = [&](int i) {
    const P& a = p[i];
    const P diagonal = p[(i + 2) % 4] - a;
    return Degrees(Cross(p[(i + 1) % 4] - a, diagonal), Cross(diagonal, p[(i + 3) % 4] - a));
  };
  return std::max(split(0), split(1));
}

void Quad(const DrawingLine& line, int number, Findings& findings) {
  const P p[] = {Point(line, 0), Point(line, 1), Point(line, 2), Point(line, 3)};
  if (const auto pair = CoincidentPair(line, 4))
    return findings.Add(number, Check::DegenerateQuad,
                        "quad's points " + Number(pair->first) + " and " + Number(pair->second) +
                            " coincide");
  // The interior angle at each corner, between its two edges.
  for (int i = 0; i < 4; ++i) {
    const int a = (i + 3) % 4, c = (i + 1) % 4;
    if (Flat(CornerAngle(p[i], p[a], p[c]))) {
      int n[] = {a + 1, i + 1, c + 1};
      std::sort(std::begin(n), std::end(n));
      return findings.Add(number, Check::DegenerateQuad,
                          "quad's points " + Number(n[0]) + ", " + Number(n[1]) + " and " +
                              Number(n[2]) + " lie on one line");
    }
  }
  const bool first = Separates(p, 0), second = Separates(p, 1);
  if (!first && !second) return findings.Add(number, Check::BowtieQuad, "quad's edges cross");
  if (first != second)
    return findings.Add(number, Check::ConcaveQuad,
                        "quad is concave at its point " + Number(ReflexCorner(p)));
  const double bend = Bend(p);
  if (bend > kPlanarAngle)
    findings.Add(number, Check::NonplanarQuad,
                 "quad is bent by " + OneDecimal(bend) + " degrees (at most " +
                     OneDecimal(kPlanarAngle) + ")");
}

void Line(const DrawingLine& line, int number, Findings& findings) {
  const char* what = line.type == 2 ? "line's" : "conditional line's";
  if (Coincide(line, 0, 1))
    return findings.Add(number, Check::DegenerateLine, std::string(what) + " ends coincide");
  if (line.type == 5 && Coincide(line, 2, 3))
    findings.Add(number, Check::DegenerateLine, "conditional line's control points coincide");
}

}  // namespace

void CheckGeometry(const DrawingLine& line, int number, Findings& findings) {
  switch (line.type) {
    case 2:
    case 5: return Line(line, number, findings);
    case 3: return Triangle(line, number, findings);
    case 4: return Quad(line, number, findings);
    default: return;
  }
}

}  // namespace quillon::ldraw
