// The divisions and fractions each newer family can be made with. A rule
// returns the message that refuses a combination, or nothing when the
// combination can be made; the messages name the rule.
#pragma once

#include <optional>
#include <string>

#include "generation/types/primitive_description.h"

namespace quillon {

// The divisions, the fraction of the circle and the steps it covers
// (S = fraction x D, rounded to a whole number as the run rounds it).
struct ArcChoice {
  int divisions = 16;  // D
  double fraction = 0.25;
  int steps = 4;  // S
};

// The arc a description covers, its steps rounded as the run rounds them.
ArcChoice ArcOf(const PrimitiveDescription& description);

using FamilyRefusal = std::optional<std::string>;

// Every family: the fraction covers a whole number of steps.
FamilyRefusal RefuseUnlessWholeSteps(const std::string& typeName, const ArcChoice& arc);

// cyls2: at most half a circle.
FamilyRefusal RefuseUnlessAtMostHalf(const std::string& typeName, const ArcChoice& arc);

// tang: D = 8, or D a multiple of 16 and the fraction in 16ths.
FamilyRefusal RefuseUnlessTangentGrid(const std::string& typeName, const ArcChoice& arc);

// tndis: less than a quarter circle.
FamilyRefusal RefuseUnlessBelowQuarter(const std::string& typeName, const ArcChoice& arc);

// sphe: D a multiple of 4 and the fraction 1/8, 1/4, 1/2 or 1.
FamilyRefusal RefuseUnlessSphereEighths(const std::string& typeName, const ArcChoice& arc);

// ering: 16 divisions.
FamilyRefusal RefuseUnlessSixteenDivisions(const std::string& typeName, const ArcChoice& arc);

// aring: 48 divisions and the fraction in 16ths.
FamilyRefusal RefuseUnlessHiResSixteenths(const std::string& typeName, const ArcChoice& arc);

// Mixed-Mode Torus: 48 divisions and a sweep of 1/n of the circle.
FamilyRefusal RefuseUnlessMixedTorusSweep(const std::string& typeName, const ArcChoice& arc);

// The eighths of a sphere's fraction (1, 2, 4 or 8); 0 when it is none of them.
int SphereEighths(const ArcChoice& arc);

}  // namespace quillon
