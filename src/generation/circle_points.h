// Points on the unit circle in the plane y = 0, rounded as the round bodies
// round them: the cosine and the sine of a 32-bit float angle in degrees,
// each rounded to 4 decimals, halves to even. Angles stay 32-bit floats
// because the step angles of a run are, and the last digit follows them.
#pragma once

#include "generation/body_records.h"

namespace quillon {

inline constexpr double kPi = 3.14159265358979323846;

// Cosine or sine of an angle in degrees, rounded to `digits` decimals.
double RoundedCos(float degrees, int digits = 4);
double RoundedSin(float degrees, int digits = 4);

// b(a) = (r4(cos a), 0, r4(sin a)).
Point3 CirclePoint(float degrees);

// 1 / cos(step) as the tangent ends of cylinders use it: held as its
// 15-digit number text and read back.
double TangentFactor(float stepDegrees);

// (r4(r4(cos a) q), 0, r4(r4(sin a) q)): the point at angle a on a circle of
// radius q, reached through the rounded unit values.
Point3 ScaledCirclePoint(float degrees, double q);

// The step angle 360 / D, computed in double and kept as a 32-bit float.
float StepAngleOf(int divisions);

// Angles of step k of an arc starting at a0: the start a0 + k d, the end
// a0 + (d + k d), each sum in single precision as the main loop forms them.
float StepStart(float a0, float step, int k);
float StepEnd(float a0, float step, int k);

}  // namespace quillon
