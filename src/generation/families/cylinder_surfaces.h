// Cylinder families with faces of their own: the plain cylinder without
// conditional lines, and the cylinders cut by the slope y = 1 - x (cyls) or
// y = -x (cyls2, the convex half).
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// cyli2: the cylinder's quadrilaterals from y = 0 to y = 1, the same points
// as the cylinder with conditional lines.
BodyRecords CylinderPlainBody(const FamilyShape& shape);

// cyls: from angle 0, the top at height 1 - cos a.
BodyRecords CylinderSlopedBody(const FamilyShape& shape);

// cyls2: from angle 90, the top at height -cos a; at most half a circle.
BodyRecords CylinderSlopedConvexBody(const FamilyShape& shape);

}  // namespace quillon
