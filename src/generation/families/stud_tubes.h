// The open stud tube (stud4) and the same without its base edges (stud4a):
// the tube between radius 6 and 8, 4 high below y = 0, made of the
// cylinders and the ring of the same folder and fraction.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// stud4: the inner open cylinder inverted, the outer one, the ring on top.
BodyRecords StudTubeOpenBody(const FamilyShape& shape);

// stud4a: the top edges, the inner cylinder inverted, the outer one, the
// ring on top.
BodyRecords StudTubeOpenPlainBody(const FamilyShape& shape);

}  // namespace quillon
