// Flat pieces between the circle and a straight outline, facing -y as the
// disc does: the tangent disc negative (up to the 16-sided polygon whose
// sides touch the circle) and the truncated disc negative (up to the line
// x = 1 and the line through the arc's end parallel to x).
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// tang: D a multiple of 16 (steps of a 16th share one corner), or D = 8,
// where the corners are the 16-division circle points between the steps.
BodyRecords DiscNegativeTangentBody(const FamilyShape& shape);

// The corner T_j of the tangent 16-gon, at 11.25 + 22.5 j degrees.
Point3 TangentCorner(int j);

// tndis: a fan from (1, 0, z of the arc's end); less than a quarter circle.
BodyRecords DiscNegativeTruncatedBody(const FamilyShape& shape);

}  // namespace quillon
