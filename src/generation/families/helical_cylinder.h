// The helical cylinder (cylh) and its edge (edgh): a cylinder of radius 1
// whose top rises with the angle, a quarter circle's worth of steps to a
// height of 1.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// cylh: the faces from the bottom circle up to the rising top, and the
// conditional lines along every seam but the first (of height 0).
BodyRecords CylinderHelicalBody(const FamilyShape& shape);

// edgh: the edge lines along the rising top.
BodyRecords CylinderHelicalEdgeBody(const FamilyShape& shape);

}  // namespace quillon
