// The cylinder joint cylj<r>x<R>: the 16-division cylinder of radius r
// (axis y, the top circle at y = 0, going down) cut where it meets a
// 16-division cylinder of radius R > r lying along z with its axis at
// y = -R. The window's major radius is R, its tube radius r; its inputs and
// rule are the type table's (joint_inputs.h), its names the naming module's.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// The side faces down to the big cylinder, the edge lines along the bottom
// curve and the conditional lines of the seams that have a height.
BodyRecords CylinderJointBody(const FamilyShape& shape);

}  // namespace quillon
