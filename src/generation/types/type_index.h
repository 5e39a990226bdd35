// The positions of the type list, by which the description, the type table
// and the table of bodies name a type.
#pragma once

#include "generation/numbers/widths.h"

namespace quillon {

// Position of a type in the type list.
enum PrimTypeIndex : Count16 {
  kCircle = 0,
  kRing = 1,
  kCone = 2,
  kTorus = 3,
  kCylinder = 4,
  kDisc = 5,
  kDiscNegative = 6,
  kChord = 7,
  kDish = 8,
  kCylinderOpen = 9,
  kCylinderClosed = 10,
  kCylinderClosedPlain = 11,
  kCylinderClosedNoRims = 12,
  kCylinderPlain = 13,
  kCylinderSloped = 14,
  kCylinderSlopedConvex = 15,
  kCylinderSlopedEdge = 16,
  kDiscNegativeTangent = 17,
  kDiscNegativeTruncated = 18,
  kSphere = 19,
  kAdapterRing = 20,
  kAdapterRingHiRes = 21,
  kTorusMixed = 22,
  kCylinderHelical = 23,
  kCylinderHelicalEdge = 24,
  kStudTubeOpen = 25,
  kStudTubeOpenPlain = 26,
  kCylinderJoint = 27,
};

// The last position of the type list.
inline constexpr Count16 kLastPrimType = kCylinderJoint;

}  // namespace quillon
