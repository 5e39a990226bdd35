// The mixed-mode torus: 48 divisions along the sweep and 16 along the tube,
// every number by exact trigonometry: rho = 1 + T cos phi, P = (r4(rho cos
// theta), r4(T sin phi), r4(rho sin theta)); a control point beyond an end
// divides by the cosine of that direction's step. A cosine or sine that is
// a multiple of 1/2 is taken as that exact value, so that a product that
// is rational is rounded exactly; the others are irrational and rounded
// from long double, where no product lands on a half.
#include <cmath>
#include <numbers>

#include "generation/bodies/torus_grid.h"
#include "generation/bodies/torus_ratio.h"
#include "generation/bodies/type_bodies.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

constexpr double kSweepStep = 7.5, kTubeStep = 22.5;

// A trigonometric value, exact when it is a whole number of halves.
struct Trig {
  bool exact = false;
  long long halves = 0;
  long double value = 0;
};

Trig Snapped(long double v) {
  const long double h = std::round(2 * v);
  if (std::fabs(2 * v - h) < 1e-12L) return {true, static_cast<long long>(h), h / 2};
  return {false, 0, v};
}

long double Radians(double degrees) { return std::numbers::pi_v<long double> / 180 * degrees; }

// cos and sin of an angle; beyond an end, divided by the cosine of the step.
struct TrigPair {
  Trig c, s;
};

TrigPair TrigOf(double degrees, bool beyond, double step) {
  long double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  if (beyond) {
    const long double k = std::cos(Radians(step));
    c /= k;
    s /= k;
  }
  return {Snapped(c), Snapped(s)};
}

long long Round4Long(long double v) { return static_cast<long long>(std::llroundl(v * 1e4L)); }

// r4((1 + T cos phi) x t).
long long RingCoordinate(const Fraction& T, const Trig& cosPhi, const Trig& t) {
  if (cosPhi.exact && t.exact)
    return Round4((2 * T.den + T.num * cosPhi.halves) * t.halves, 4 * T.den);
  const long double ratio = static_cast<long double>(T.num) / static_cast<long double>(T.den);
  return Round4Long((1 + ratio * cosPhi.value) * t.value);
}

// r4(T sin phi).
long long Height(const Fraction& T, const Trig& sinPhi) {
  if (sinPhi.exact) return Round4(T.num * sinPhi.halves, 2 * T.den);
  const long double ratio = static_cast<long double>(T.num) / static_cast<long double>(T.den);
  return Round4Long(ratio * sinPhi.value);
}

}  // namespace

void WriteMixedTorusBody(RunContext& run) {
  const Fraction T = ExactTorusRatio(run);
  const int kind = run.in.torusKind;
  const bool library = run.in.marks.libraryConventions;
  // The library counts the tube angle up from its low end: psi_k = psi_0 +
  // k x 22.5, psi_0 90 for Inner, else 0.
  const double phi0 = library ? (kind == kInsideTorus ? 90 : 0) : kind == kInsideTorus ? 180 : 90;
  const double tubeStep = library ? -kTubeStep : kTubeStep;
  TorusGrid grid;
  if (library) grid.layout = TorusLayout::Mixed;
  grid.m = static_cast<int>(run.s.Steps.count);
  grid.n = kind == kTubeTorus ? 16 : 4;
  grid.wholeSweep = grid.m == 48;
  grid.wholeTube = kind == kTubeTorus;
  grid.tubeControlsAtSecond = true;
  grid.point = [&](int i, int j) -> GridPoint {
    const TrigPair theta = TrigOf(i * kSweepStep, i < 0 || i > grid.m, kSweepStep);
    const TrigPair phi = TrigOf(phi0 - j * tubeStep, j < 0 || j > grid.n, kTubeStep);
    return {RingCoordinate(T, phi.c, theta.c), Height(T, phi.s), RingCoordinate(T, phi.c, theta.s)};
  };
  WriteTorusGrid(run, grid);
}

}  // namespace quillon
