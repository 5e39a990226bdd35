#include "generation/numbers/number_rules.h"

#include <cmath>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

template <class Trig>
double RoundedTrig(const NumberRules& rules, Trig trig, Angle32 angle, double multiplier,
                   Count16 digits) {
  const double radians = (rules.pi / 180.0) * static_cast<double>(angle);
  return RoundHalfEven(RoundHalfEven(trig(radians), digits) * multiplier, digits);
}

}  // namespace

double RoundedCos(const NumberRules& rules, Angle32 angle, double multiplier, Count16 digits) {
  return RoundedTrig(
      rules, [](double x) { return std::cos(x); }, angle, multiplier, digits);
}

double RoundedSin(const NumberRules& rules, Angle32 angle, double multiplier, Count16 digits) {
  return RoundedTrig(
      rules, [](double x) { return std::sin(x); }, angle, multiplier, digits);
}

std::string NumText(const NumberRules& rules, double v) { return NumberText(v, rules.symbol); }

void AppendNumText(std::string& out, const NumberRules& rules, double v) {
  AppendNumberText(out, v, rules.symbol);
}

std::string CoordText(const NumberRules& rules, std::optional<double> v) {
  std::string text;
  AppendCoordText(text, rules, v);
  return text;
}

void AppendCoordText(std::string& out, const NumberRules& rules, std::optional<double> v) {
  out += ' ';
  if (v) AppendNumText(out, rules, *v);
}

double ReadNumberOrFail(const NumberRules& rules, std::string_view text) {
  return ReadNumberOrFail(text, rules.symbol);
}

}  // namespace quillon
