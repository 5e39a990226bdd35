#include "generation/families/sphere_family.h"

#include "generation/families/sphere_composites.h"
#include "generation/families/sphere_octant.h"
#include "generation/types/family_rules.h"

namespace quillon {
namespace {

Point3 P(const SpherePoint& p) { return {p.x, p.y, p.z}; }

bool HiRes(const FamilyShape& shape) { return shape.divisions == 48; }

BodyRecords OctantBody(const FamilyShape& shape) {
  // The conditional lines at the octant's open edges look this far beyond
  // the edge's plane.
  const double edgeDepth = HiRes(shape) ? 1 : 0.1;
  const SphereOctant octant = SphereOctantBody(shape.divisions, edgeDepth);
  BodyRecords body;
  body.reserve(octant.faces.size() + octant.conditionalLines.size());
  for (const SphereTriangle& t : octant.faces)
    body.push_back(Face(shape, {P(t.points[0]), P(t.points[1]), P(t.points[2])}));
  for (const SphereConditionalLine& c : octant.conditionalLines)
    body.push_back(ConditionalLine(P(c.points[0]), P(c.points[1]), P(c.points[2]), P(c.points[3])));
  return body;
}

}  // namespace

BodyRecords SphereBody(const FamilyShape& shape, int eighths) {
  if (eighths == 1) return OctantBody(shape);
  const SphereCopies copies = HiRes(shape) ? SphereCopies::Rotations : SphereCopies::Mirrors;
  BodyRecords body;
  for (const SphereReference& r : SphereCompositeReferences(eighths, shape.folder, copies))
    body.push_back(Reference(P(r.position), r.matrix, r.file));
  return body;
}

BodyRecords SphereFamilyBody(const FamilyShape& shape) {
  return SphereBody(shape, SphereEighths({shape.divisions, 0, shape.steps}));
}

}  // namespace quillon
