#include "generation/body_table.h"

#include <iterator>

#include "generation/bodies/type_bodies.h"
#include "generation/families/adapter_rings.h"
#include "generation/families/cylinder_composites.h"
#include "generation/families/cylinder_joint.h"
#include "generation/families/cylinder_surfaces.h"
#include "generation/families/disc_negative_families.h"
#include "generation/families/helical_cylinder.h"
#include "generation/families/sphere_family.h"
#include "generation/families/stud_tubes.h"
#include "generation/types/primitive_types.h"

namespace quillon {
namespace {

struct BodyRow {
  Count16 type;
  TypeBody body;
};

constexpr TypeBody Walk(void (*write)(RunContext&)) { return {nullptr, write}; }
constexpr TypeBody Records(FamilyBody records) { return {nullptr, nullptr, records}; }

constexpr BodyRow kBodies[] = {
    {kCircle, Walk(WriteCircleBody)},
    {kRing, Walk(WriteRingBody)},
    {kCone, Walk(WriteConeBody)},
    {kTorus, {WriteTorusHeader, WriteTorusBody}},
    {kCylinder, Walk(WriteCylinderBody)},
    {kDisc, Walk(WriteDiscBody)},
    {kDiscNegative, Walk(WriteDiscNegativeBody)},
    {kChord, Walk(WriteChordBody)},
    {kDish, Walk(WriteDishBody)},
    {kCylinderOpen, Records(CylinderOpenBody)},
    {kCylinderClosed, Records(CylinderClosedBody)},
    {kCylinderClosedPlain, Records(CylinderClosedPlainBody)},
    {kCylinderClosedNoRims, Records(CylinderClosedNoRimsBody)},
    {kCylinderPlain, Records(CylinderPlainBody)},
    {kCylinderSloped, Records(CylinderSlopedBody)},
    {kCylinderSlopedConvex, Records(CylinderSlopedConvexBody)},
    {kCylinderSlopedEdge, Records(CylinderSlopedEdgeBody)},
    {kDiscNegativeTangent, Records(DiscNegativeTangentBody)},
    {kDiscNegativeTruncated, Records(DiscNegativeTruncatedBody)},
    {kSphere, Records(SphereFamilyBody)},
    {kAdapterRing, Records(AdapterRingBody)},
    {kAdapterRingHiRes, Records(AdapterRingHiResBody)},
    {kTorusMixed, {WriteMixedTorusHeader, WriteMixedTorusBody}},
    {kCylinderHelical, Records(CylinderHelicalBody)},
    {kCylinderHelicalEdge, Records(CylinderHelicalEdgeBody)},
    {kStudTubeOpen, Records(StudTubeOpenBody)},
    {kStudTubeOpenPlain, Records(StudTubeOpenPlainBody)},
    {kCylinderJoint, Records(CylinderJointBody)},
};

// Row k is the body of the type table's row k.
constexpr bool InListOrder() {
  for (size_t k = 0; k < std::size(kBodies); ++k)
    if (kBodies[k].type != static_cast<Count16>(k)) return false;
  return std::size(kBodies) == kLastPrimType + 1;
}
static_assert(InListOrder(), "a body for every list position, in list order");

}  // namespace

const TypeBody* FindTypeBody(Count16 type) {
  if (type < 0 || static_cast<size_t>(type) >= std::size(kBodies)) return nullptr;
  return &kBodies[type].body;
}

void WriteTypeBody(RunContext& run, const TypeBody& body) {
  if (body.records)
    WriteFamilyBody(run, body.records);
  else if (body.write)
    body.write(run);
}

}  // namespace quillon
