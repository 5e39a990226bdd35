#include "generation/circle_points.h"

#include <cmath>

#include "generation/number_text.h"

namespace quillon {
namespace {

double Radians(float degrees) { return (kPi / 180.0) * static_cast<double>(degrees); }

}  // namespace

double RoundedCos(float degrees, int digits) { return RoundHalfEven(std::cos(Radians(degrees)), digits); }

double RoundedSin(float degrees, int digits) { return RoundHalfEven(std::sin(Radians(degrees)), digits); }

Point3 CirclePoint(float degrees) { return {RoundedCos(degrees), 0, RoundedSin(degrees)}; }

double TangentFactor(float stepDegrees) {
  const std::string text = NumberText(1.0 / std::cos(Radians(stepDegrees)), ".");
  return ReadNumber(text, ".").value_or(1.0);
}

Point3 ScaledCirclePoint(float degrees, double q) {
  return {RoundHalfEven(RoundedCos(degrees) * q, 4), 0, RoundHalfEven(RoundedSin(degrees) * q, 4)};
}

float StepAngleOf(int divisions) { return static_cast<float>(360.0 / divisions); }

float StepStart(float a0, float step, int k) { return a0 + static_cast<float>(k) * step; }

float StepEnd(float a0, float step, int k) { return a0 + (step + static_cast<float>(k) * step); }

}  // namespace quillon
