// The torus under the library's conventions: every point through the unit
// values of its two angles, u4(cos), u4(sin), and the exact ratio T:
// rho = 1 + T u4(cos phi), P = (r4(rho u4(cos theta)), r4(T u4(sin phi)),
// r4(rho u4(sin theta))). A control point beyond an open end takes the
// circumscribed corner's unit values for that angle.
#include "generation/bodies/tangent_corners.h"
#include "generation/bodies/torus_grid.h"
#include "generation/bodies/torus_ratio.h"
#include "generation/bodies/type_bodies.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

// The tube's first angle and its step count by kind: Outside from the top
// down to the outer equator, Inside from the inner equator up to the top,
// Tube all round from the top.
struct TubeRange {
  double phi0;
  int n;
};

TubeRange TubeRangeOf(int kind, int divisions) {
  const int quarter = CInt16(divisions / 4.0);
  switch (kind) {
    case kInsideTorus: return {180, quarter};
    case kOutsideTorus: return {90, quarter};
    default: return {90, divisions};
  }
}

}  // namespace

void WriteLibraryTorusBody(RunContext& run) {
  const int d = run.in.divisions;
  const double step = 360.0 / d;
  const Fraction T = ExactTorusRatio(run);
  const TubeRange tube = TubeRangeOf(run.in.torusKind, d);
  TorusGrid grid;
  grid.layout = TorusLayout::ByCell;
  grid.m = static_cast<int>(run.s.Steps.count);
  grid.n = tube.n;
  grid.wholeSweep = grid.m == d;
  grid.wholeTube = run.in.torusKind == kTubeTorus;
  auto unit = [step](double degrees, bool beyond) {
    return beyond ? TangentUnit(degrees, step) : CircleUnit(degrees);
  };
  grid.point = [&](int i, int j) -> GridPoint {
    const UnitPoint theta = unit(i * step, i < 0 || i > grid.m);
    const UnitPoint phi = unit(tube.phi0 - j * step, j < 0 || j > grid.n);
    // rho = (den 10^4 + num u4(cos phi)) / (den 10^4), exactly.
    const Wide rhoNum = T.den * 10000 + T.num * phi.c, rhoDen = T.den * 10000;
    return {Round4(rhoNum * theta.c, rhoDen * 10000), Round4(T.num * phi.s, rhoDen),
            Round4(rhoNum * theta.s, rhoDen * 10000)};
  };
  WriteTorusGrid(run, grid);
}

}  // namespace quillon
