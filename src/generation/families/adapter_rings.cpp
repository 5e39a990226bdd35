#include "generation/families/adapter_rings.h"

#include "generation/families/circle_points.h"

namespace quillon {
namespace {

BodyRecord TurnedChord(Angle32 degrees) {
  const double c = RoundedCos(degrees, 5), s = RoundedSin(degrees, 5);
  return Reference({0, 0, 0}, {c, 0, -s, 0, 1, 0, s, 0, c}, "1-16chrd.dat");
}

}  // namespace

BodyRecords AdapterRingBody(const FamilyShape& shape) {
  const Angle32 d = StepAngleOf(shape.divisions);
  BodyRecords body;
  if (shape.steps < 1) return body;
  body.push_back(TurnedChord(StepStart(0, d, 0)));
  for (int k = shape.steps - 1; k >= 1; --k) body.push_back(TurnedChord(StepStart(0, d, k)));
  return body;
}

BodyRecords AdapterRingHiResBody(const FamilyShape& shape) {
  constexpr Angle32 kSixteenth = 22.5f, kFortyEighth = 7.5f;
  auto v = [&](int j) { return CirclePoint(static_cast<Angle32>(j) * kSixteenth); };
  auto w = [&](int m) { return CirclePoint(static_cast<Angle32>(m) * kFortyEighth); };
  BodyRecords body;
  for (int j = 0; j < shape.steps / 3; ++j)
    body.push_back(Face(shape, {v(j + 1), v(j), w(3 * j + 1), w(3 * j + 2)}));
  return body;
}

}  // namespace quillon
