// Disc Negative: the area between the unit circle and its bounding square.
// Each quarter of the square is filled by a fan of triangles from that
// quarter's outer corner to the arc; a step that reaches or crosses into the
// next quarter also gets an extra triangle that closes the gap there.
#include <optional>

#include "generation/bodies/arc_bodies.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

// The square's corner in each quarter, counter-clockwise from +x +z.
const PointText kCorners[4] = {
    {" 1", " 0", " 1"}, {" -1", " 0", " 1"}, {" -1", " 0", " -1"}, {" 1", " 0", " -1"}};

std::string FanOpening(int quarter) { return "3 16" + kCorners[quarter].Joined(); }

// The quarter a step belongs to, by its start angle alone.
std::optional<int> QuarterOf(Angle32 startAngle) {
  if (startAngle < 90) return 0;
  if (startAngle < 180) return 1;
  if (startAngle < 270) return 2;
  if (startAngle < 360) return 3;
  return std::nullopt;
}

struct EndValues {
  double cN, sN;
};

// Cosine and sine of the step's end angle, read back from their number
// texts. They only steer the tests.
EndValues EndValuesOf(const ArcShape& shape, Angle32 start) {
  const NumberRules& rules = shape.numbers;
  const Angle32 endAngle = shape.steps.angle + start;
  return {ReadNumberOrFail(rules, NumText(rules, RoundedCos(rules, endAngle, 1.0))),
          ReadNumberOrFail(rules, NumText(rules, RoundedSin(rules, endAngle, 1.0)))};
}

// Whether the step ends on or beyond the boundary to the next quarter.
bool ReachesNextQuarter(int quarter, const EndValues& e) {
  switch (quarter) {
    case 0: return e.cN < 0 || (e.cN == 0 && e.sN < 1);
    case 1: return e.sN <= 0;
    case 2: return e.cN >= 0;
    default: return e.sN >= 0;
  }
}

// A point of the x-z plane in whole units of 0.0001, as it is written.
struct GridPoint {
  long long x, z;
};

std::optional<GridPoint> ToGrid(const NumberRules& rules, const PointText& p) {
  const std::optional<double> x = ReadNumber(p.X, rules.symbol), z = ReadNumber(p.Z, rules.symbol);
  if (!x || !z) return std::nullopt;
  return GridPoint{static_cast<long long>(RoundWhole(*x * 10000)),
                   static_cast<long long>(RoundWhole(*z * 10000))};
}

// Whether a triangle, as written, covers any area. Decided on the exact grid
// values of its corners, so the corners that land on the square's edge after
// rounding (a step ending on 180, 270 or 360 degrees) make it empty.
bool CoversArea(const NumberRules& rules, const PointText& a, const PointText& b,
                const PointText& c) {
  const auto ga = ToGrid(rules, a), gb = ToGrid(rules, b), gc = ToGrid(rules, c);
  if (!ga || !gb || !gc) return true;  // an unreadable corner: write it as it is
  const long long cross = (gb->x - ga->x) * (gc->z - ga->z) - (gb->z - ga->z) * (gc->x - ga->x);
  return cross != 0;
}

// An extra triangle unless it is empty; each one written counts as a
// further step.
void AddExtra(DiscNegativeLines& out, const NumberRules& rules, std::string line,
              const PointText& a, const PointText& b, const PointText& c) {
  if (!CoversArea(rules, a, b, c)) return;
  out.lines.push_back(std::move(line));
  ++out.extraSteps;
}

void CcwStep(DiscNegativeLines& out, const ArcShape& shape, const StepPoints& p, int quarter,
             const EndValues& end) {
  out.lines.push_back(FanOpening(quarter) + p.end.Joined() + p.start.Joined());
  if (!ReachesNextQuarter(quarter, end)) return;
  // Corner, next quarter's corner, step end; the blank before P2 is part of
  // the file's form.
  const PointText& next = kCorners[(quarter + 1) % 4];
  AddExtra(out, shape.numbers, FanOpening(quarter) + next.Joined() + " " + p.end.Joined(),
           kCorners[quarter], next, p.end);
}

// The first quarter's fan corner for the other windings: a step across 90
// degrees whose start lies further out in z than its end (the Z texts
// compared as texts) fans from the second quarter's corner.
std::string OtherFirstQuarterOpening(const NumberRules& rules, const StepPoints& p) {
  const bool fromOwnCorner = ReadNumberOrFail(rules, p.start.X) <= 0 ||
                             ReadNumberOrFail(rules, p.end.X) >= 0 || !(p.start.Z > p.end.Z);
  return FanOpening(fromOwnCorner ? 0 : 1);
}

void OtherStep(DiscNegativeLines& out, const ArcShape& shape, const StepPoints& p, int quarter,
               const EndValues& end) {
  const std::string arc = p.start.Joined() + p.end.Joined();
  switch (quarter) {
    case 0:
      out.lines.push_back(OtherFirstQuarterOpening(shape.numbers, p) + arc);
      if (ReachesNextQuarter(0, end))
        AddExtra(out, shape.numbers, FanOpening(0) + p.start.Joined() + kCorners[1].Joined(),
                 kCorners[0], p.start, kCorners[1]);
      break;
    case 2:
      out.lines.push_back(FanOpening(2) + " " + arc);  // two blanks, as the file has them
      break;
    default: out.lines.push_back(FanOpening(quarter) + arc); break;
  }
}

}  // namespace

DiscNegativeLines DiscNegativeStepLines(const ArcShape& shape, const StepPoints& p, Angle32 start) {
  DiscNegativeLines out;
  const std::optional<int> quarter = QuarterOf(start);
  if (!quarter) return out;
  const EndValues end = EndValuesOf(shape, start);
  if (shape.ccw)
    CcwStep(out, shape, p, *quarter, end);
  else
    OtherStep(out, shape, p, *quarter, end);
  return out;
}

}  // namespace quillon
