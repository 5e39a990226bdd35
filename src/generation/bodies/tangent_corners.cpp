/*
 * Rounds unit-circle points and tangent corners to whole ten-thousandths, and scales such values
 * by exact fractions in integer arithmetic.
 */
#include "generation/bodies/tangent_corners.h"

#include <cmath>
#include <numbers>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

double Radians(double degrees) { return std::numbers::pi / 180.0 * degrees; }

}  // namespace

UnitPoint CircleUnit(double degrees) {
  return {Unit4(std::cos(Radians(degrees))), Unit4(std::sin(Radians(degrees)))};
}

UnitPoint TangentUnit(double degrees, double stepDegrees) {
  const double c = std::cos(Radians(stepDegrees));
  // The negated test also catches a NaN cosine, and it keeps the divisions below away from zero.
  if (!(c > 1e-6)) return CircleUnit(degrees);
  return {Unit4(std::cos(Radians(degrees)) / c), Unit4(std::sin(Radians(degrees)) / c)};
}

long long Scaled4(const Fraction& q, long long unit) {
  // With q = 3/2 and unit 10000 this rounds 30000/20000, giving 15000.
  return Round4(q.num * static_cast<Wide>(unit), q.den * 10000);
}

Fraction ExactOr(std::string_view text, std::string_view decimalSymbol, double number) {
  if (std::optional<Fraction> exact = ExactDecimal(text, decimalSymbol)) return *exact;
  const Wide scale = 100000000;
  return {static_cast<Wide>(std::llround(RoundHalfEven(number, 8) * 1e8)), scale};
}

}  // namespace quillon
