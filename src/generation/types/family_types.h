// What the type table knows of each newer family: its title around the
// fraction and the divisions and fractions it can be made with. Its body is
// in the table of bodies (body_table.h).
#pragma once

#include <string>

#include "generation/types/family_rules.h"

namespace quillon {

struct FamilyRow {
  const char* titleLead;  // the title before the fraction
  const char* titleTail;  // and after it ("" or " Convex", " with Edge", ...)
  // The family's own rule besides whole steps; null: none.
  FamilyRefusal (*rule)(const std::string& typeName, const ArcChoice& arc);
  bool hiResTitle = true;    // "Hi-Res " in the title of 48 divisions
  bool eighthsName = false;  // named n-8 by the eighths it covers, never reduced
  // A rule on the rest of the description (the cylinder joint's radii); null: none.
  FamilyRefusal (*inputsRule)(const std::string& typeName,
                              const PrimitiveDescription& in) = nullptr;
};

}  // namespace quillon
