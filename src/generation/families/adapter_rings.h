// Rings that close the gap between circles of different division counts.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// ering (16 divisions): the 1-16 chord turned to every step, the first step
// first and then the others backwards; the turn's cosine and sine are
// rounded to 5 decimals.
BodyRecords AdapterRingBody(const FamilyShape& shape);

// aring (48 divisions): between each 16th's chord and the three 48-division
// steps above it, one quadrilateral.
BodyRecords AdapterRingHiResBody(const FamilyShape& shape);

}  // namespace quillon
