// Points on the unit circle in the plane y = 0, rounded as the round bodies
// round them: the cosine and the sine of a 32-bit Angle32 angle in degrees,
// each rounded to 4 decimals, halves to even. Angles stay Angle32 because
// the step angles of a run are, and the last digit follows them.
#pragma once

#include <numbers>

#include "generation/families/body_records.h"
#include "generation/numbers/widths.h"

namespace quillon {

inline constexpr double kPi = std::numbers::pi;

// Cosine or sine of an angle in degrees, rounded to `digits` decimals.
double RoundedCos(Angle32 degrees, int digits = 4);
double RoundedSin(Angle32 degrees, int digits = 4);

// b(a) = (r4(cos a), 0, r4(sin a)).
Point3 CirclePoint(Angle32 degrees);

// The end vertex of a circle plus the unit tangent in the sweep's
// direction there: (cos E - sin E, 0, sin E + cos E).
inline Point3 StepAlongTangent(const Point3& end) { return {end.x - end.z, 0, end.z + end.x}; }

// 1 / cos(step) as the tangent ends of cylinders use it: held as its
// 15-digit number text and read back.
double TangentFactor(Angle32 stepDegrees);

// (r4(r4(cos a) q), 0, r4(r4(sin a) q)): the point at angle a on a circle of
// radius q, reached through the rounded unit values.
Point3 ScaledCirclePoint(Angle32 degrees, double q);

// The step angle 360 / D, computed in double and kept as Angle32.
Angle32 StepAngleOf(int divisions);

// Angles of step k of an arc starting at a0: the start a0 + k d, the end
// a0 + (d + k d), each sum in single precision as the main loop forms them.
Angle32 StepStart(Angle32 a0, Angle32 step, int k);
Angle32 StepEnd(Angle32 a0, Angle32 step, int k);

}  // namespace quillon
