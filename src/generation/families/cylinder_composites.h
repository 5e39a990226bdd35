// The cylinder families that are put together from other primitives of the
// same divisions and fraction: open and closed cylinders and the sloped
// cylinder with its sheared edge.
#pragma once

#include "generation/families/family_shape.h"

namespace quillon {

// cylo: the bottom and the top edge, then the cylinder.
BodyRecords CylinderOpenBody(const FamilyShape& shape);

// cylc: the two edges, the disc at y = 0, then the cylinder.
BodyRecords CylinderClosedBody(const FamilyShape& shape);

// cylc2: the disc, then the cylinder without conditional lines.
BodyRecords CylinderClosedPlainBody(const FamilyShape& shape);

// cylc3: the disc, then the cylinder, no edges.
BodyRecords CylinderClosedNoRimsBody(const FamilyShape& shape);

// cylse: the edge sheared onto the slope y = 1 - x, then the sloped cylinder.
BodyRecords CylinderSlopedEdgeBody(const FamilyShape& shape);

}  // namespace quillon
