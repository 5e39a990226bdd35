#include "generation/families/circle_points.h"

#include <cmath>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

double Radians(Angle32 degrees) { return (kPi / 180.0) * static_cast<double>(degrees); }

}  // namespace

double RoundedCos(Angle32 degrees, int digits) {
  return RoundHalfEven(std::cos(Radians(degrees)), digits);
}

double RoundedSin(Angle32 degrees, int digits) {
  return RoundHalfEven(std::sin(Radians(degrees)), digits);
}

Point3 CirclePoint(Angle32 degrees) { return {RoundedCos(degrees), 0, RoundedSin(degrees)}; }

double TangentFactor(Angle32 stepDegrees) {
  const std::string text = NumberText(1.0 / std::cos(Radians(stepDegrees)), ".");
  return ReadNumber(text, ".").value_or(1.0);
}

Point3 ScaledCirclePoint(Angle32 degrees, double q) {
  return {RoundHalfEven(RoundedCos(degrees) * q, 4), 0, RoundHalfEven(RoundedSin(degrees) * q, 4)};
}

Angle32 StepAngleOf(int divisions) { return static_cast<Angle32>(360.0 / divisions); }

Angle32 StepStart(Angle32 a0, Angle32 step, int k) { return a0 + static_cast<Angle32>(k) * step; }

Angle32 StepEnd(Angle32 a0, Angle32 step, int k) {
  return a0 + (step + static_cast<Angle32>(k) * step);
}

}  // namespace quillon
