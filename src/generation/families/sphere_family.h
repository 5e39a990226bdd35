// The sphere family: the 1-8 octant with its faces and conditional lines,
// or the 2-8, 4-8 and 8-8 spheres as copies of the folder's 1-8 file.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// `eighths` is 1, 2, 4 or 8 (see SphereEighths); divisions a multiple of 4.
BodyRecords SphereBody(const FamilyShape& shape, int eighths);

// The sphere body for the eighths the shape's steps cover.
BodyRecords SphereFamilyBody(const FamilyShape& shape);

}  // namespace quillon
