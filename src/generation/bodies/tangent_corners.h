// Unit points of the library's geometry rounded to 4 decimals: on the unit
// circle, and at the corners of the polygon circumscribed about it, where
// the tangents of two neighbouring steps meet. Control points beyond an open
// end lie there.
#pragma once

#include <string_view>

#include "generation/numbers/exact_decimal.h"

namespace quillon {

// u4(cos a) and u4(sin a), in 10^-4.
struct UnitPoint {
  long long c = 0, s = 0;
};

UnitPoint CircleUnit(double degrees);

// u4(cos a / cos s) and u4(sin a / cos s): the corner at angle a of the
// polygon of step s. A step of 90 degrees or more has no such corner: the
// point on the circle stands for it.
UnitPoint TangentUnit(double degrees, double stepDegrees);

// r4(q x unit) for an exact q and a unit value in 10^-4, in 10^-4.
long long Scaled4(const Fraction& q, long long unit);

// The exact value of a number text, else of the number itself to 8
// decimals (a text of more digits than a fraction holds).
Fraction ExactOr(std::string_view text, std::string_view decimalSymbol, double number);

}  // namespace quillon
