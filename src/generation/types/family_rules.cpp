#include "generation/types/family_rules.h"

#include <cmath>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

std::string Divisions(int d) { return IntText(d) + " divisions"; }

// Whether S steps of D make a whole number of n-ths of the circle.
bool InParts(const ArcChoice& arc, int n) { return (n * arc.steps) % arc.divisions == 0; }

}  // namespace

// The steps as the run derives them from the divisions and the fraction.
ArcChoice ArcOf(const PrimitiveDescription& in) {
  const double steps = RoundWhole(static_cast<double>(in.divisions) * in.segmentFraction);
  return {in.divisions, in.segmentFraction, static_cast<int>(steps)};
}

FamilyRefusal RefuseUnlessWholeSteps(const std::string& typeName, const ArcChoice& arc) {
  // A custom fraction is S / D rounded to 4 decimals: allow that rounding.
  const double exact = arc.divisions * arc.fraction;
  if (arc.steps >= 1 && std::fabs(exact - arc.steps) <= 0.00005 * arc.divisions + 1e-9)
    return std::nullopt;
  return typeName +
         " needs a fraction that covers a whole number of steps: " + NumberText(arc.fraction, ".") +
         " of " + Divisions(arc.divisions) + " is " + NumberText(RoundHalfEven(exact, 4), ".") +
         " steps.";
}

FamilyRefusal RefuseUnlessAtMostHalf(const std::string& typeName, const ArcChoice& arc) {
  if (2 * arc.steps <= arc.divisions) return std::nullopt;
  return typeName + " covers at most half a circle (a fraction of at most 0.5).";
}

FamilyRefusal RefuseUnlessTangentGrid(const std::string& typeName, const ArcChoice& arc) {
  if (arc.divisions == 8 || (arc.divisions % 16 == 0 && InParts(arc, 16))) return std::nullopt;
  return typeName +
         " needs 8 divisions, or a multiple of 16 divisions and a fraction in 16ths "
         "of the circle.";
}

FamilyRefusal RefuseUnlessBelowQuarter(const std::string& typeName, const ArcChoice& arc) {
  if (4 * arc.steps < arc.divisions) return std::nullopt;
  return typeName + " covers less than a quarter circle (at 0.25 it is the Disc Negative).";
}

int SphereEighths(const ArcChoice& arc) {
  if (!InParts(arc, 8)) return 0;
  const int n = 8 * arc.steps / arc.divisions;
  return n == 1 || n == 2 || n == 4 || n == 8 ? n : 0;
}

FamilyRefusal RefuseUnlessSphereEighths(const std::string& typeName, const ArcChoice& arc) {
  if (arc.divisions % 4 == 0 && SphereEighths(arc) != 0) return std::nullopt;
  return typeName +
         " needs a multiple of 4 divisions and a fraction of 1/8, 1/4, 1/2 or the "
         "whole sphere (0.125, 0.25, 0.5 or 1).";
}

FamilyRefusal RefuseUnlessSixteenDivisions(const std::string& typeName, const ArcChoice& arc) {
  if (arc.divisions == 16) return std::nullopt;
  return typeName + " is made with 16 divisions only.";
}

FamilyRefusal RefuseUnlessHiResSixteenths(const std::string& typeName, const ArcChoice& arc) {
  if (arc.divisions == 48 && InParts(arc, 16)) return std::nullopt;
  return typeName + " is made with 48 divisions only, and a fraction in 16ths of the circle.";
}

FamilyRefusal RefuseUnlessMixedTorusSweep(const std::string& typeName, const ArcChoice& arc) {
  if (arc.divisions == 48 && arc.steps >= 1 && 48 % arc.steps == 0) return std::nullopt;
  return typeName +
         " is made with 48 divisions only, and a sweep of 1/n of the circle (n = 1, 2, "
         "3, 4, 6, 8, 12, 16, 24 or 48).";
}

}  // namespace quillon
