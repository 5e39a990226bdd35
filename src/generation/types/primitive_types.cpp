#include "generation/types/primitive_types.h"

#include "generation/types/family_types.h"
#include "generation/types/joint_inputs.h"

namespace quillon {
namespace {

constexpr SizeStems kRingStems{"rin", "ring"};
constexpr SizeStems kConeStems{"con", "con"};
constexpr SizeStems kDishStems{"dis", "dish"};

// The winding entries chosen with a type: CERTIFY for the edge lines of a
// Circle, CCW for every type with faces.
constexpr int kCertify = 2, kCcw = 1;

constexpr FamilyRow kCylinderOpenRow{"Cylinder Open", "", nullptr};
constexpr FamilyRow kCylinderClosedRow{"Cylinder Closed", "", nullptr};
constexpr FamilyRow kCylinderClosedPlainRow{"Cylinder Closed",
                                            " without Edges and Conditional Lines", nullptr};
constexpr FamilyRow kCylinderClosedNoRimsRow{"Cylinder Closed", " without Top or Bottom Edge Lines",
                                             nullptr};
constexpr FamilyRow kCylinderPlainRow{"Cylinder", " without Conditional Lines", nullptr};
constexpr FamilyRow kCylinderSlopedRow{"Cylinder Sloped", "", nullptr};
constexpr FamilyRow kCylinderSlopedConvexRow{"Cylinder Sloped", " Convex", RefuseUnlessAtMostHalf};
constexpr FamilyRow kCylinderSlopedEdgeRow{"Cylinder Sloped", " with Edge", nullptr};
constexpr FamilyRow kDiscNegativeTangentRow{"Disc Negative Tangent", "", RefuseUnlessTangentGrid};
constexpr FamilyRow kDiscNegativeTruncatedRow{"Disc Negative Truncated", "",
                                              RefuseUnlessBelowQuarter};
constexpr FamilyRow kSphereRow{"Sphere", "", RefuseUnlessSphereEighths, true, true};
constexpr FamilyRow kAdapterRingRow{"Adapter Ring Triangles to Normal", "",
                                    RefuseUnlessSixteenDivisions};
constexpr FamilyRow kAdapterRingHiResRow{"Adapter Ring Hi-Res to Normal", "",
                                         RefuseUnlessHiResSixteenths, false};
constexpr FamilyRow kCylinderHelicalRow{"Cylinder Helical", "", nullptr};
constexpr FamilyRow kCylinderHelicalEdgeRow{"Cylinder Helical Edge", "", nullptr};
constexpr FamilyRow kStudTubeOpenRow{"Stud Tube Open", "", nullptr};
constexpr FamilyRow kStudTubeOpenPlainRow{"Stud Tube Open", "", nullptr};
// Named and titled by its radii; the whole 16-division circle only.
constexpr FamilyRow kCylinderJointRow{"Cylinder Joint",       "", nullptr, true, false,
                                      RefuseUnlessJointInputs};

constexpr PrimitiveType kTypes[] = {
    {kCircle, "Circle", "circle", "edge", false, false, false, nullptr, kCertify},
    {kRing, "Ring", "ring", "ring", true, false, true, &kRingStems, kCcw},
    {kCone, "Cone", "cone", "con", true, false, true, &kConeStems, kCcw},
    {kTorus, "Torus", "torus", "torus", true, true, false, nullptr, kCcw},
    {kCylinder, "Cylinder", "cylinder", "cyli", false, false, false, nullptr, kCcw},
    {kDisc, "Disc", "disc", "disc", false, false, false, nullptr, kCcw},
    {kDiscNegative, "Disc Negative", "disc-negative", "ndis", false, false, false, nullptr, kCcw},
    {kChord, "Chord", "chord", "chrd", false, false, false, nullptr, kCcw},
    {kDish, "Dish", "dish", "dish", true, false, true, &kDishStems, kCcw},
    {kCylinderOpen, "Cylinder Open", "cylinder-open", "cylo", false, false, false, nullptr, kCcw,
     &kCylinderOpenRow},
    {kCylinderClosed, "Cylinder Closed", "cylinder-closed", "cylc", false, false, false, nullptr,
     kCcw, &kCylinderClosedRow},
    {kCylinderClosedPlain, "Cylinder Closed without Edges and Conditional Lines",
     "cylinder-closed-plain", "cylc2", false, false, false, nullptr, kCcw,
     &kCylinderClosedPlainRow},
    {kCylinderClosedNoRims, "Cylinder Closed without Top or Bottom Edge Lines",
     "cylinder-closed-no-rims", "cylc3", false, false, false, nullptr, kCcw,
     &kCylinderClosedNoRimsRow},
    {kCylinderPlain, "Cylinder without Conditional Lines", "cylinder-plain", "cyli2", false, false,
     false, nullptr, kCcw, &kCylinderPlainRow},
    {kCylinderSloped, "Cylinder Sloped", "cylinder-sloped", "cyls", false, false, false, nullptr,
     kCcw, &kCylinderSlopedRow},
    {kCylinderSlopedConvex, "Cylinder Sloped Convex", "cylinder-sloped-convex", "cyls2", false,
     false, false, nullptr, kCcw, &kCylinderSlopedConvexRow},
    {kCylinderSlopedEdge, "Cylinder Sloped with Edge", "cylinder-sloped-edge", "cylse", false,
     false, false, nullptr, kCcw, &kCylinderSlopedEdgeRow},
    {kDiscNegativeTangent, "Disc Negative Tangent", "disc-negative-tangent", "tang", false, false,
     false, nullptr, kCcw, &kDiscNegativeTangentRow},
    {kDiscNegativeTruncated, "Disc Negative Truncated", "disc-negative-truncated", "tndis", false,
     false, false, nullptr, kCcw, &kDiscNegativeTruncatedRow},
    {kSphere, "Sphere", "sphere", "sphe", false, false, false, nullptr, kCcw, &kSphereRow},
    {kAdapterRing, "Adapter Ring Triangles to Normal", "adapter-ring", "ering", false, false, false,
     nullptr, kCcw, &kAdapterRingRow},
    {kAdapterRingHiRes, "Adapter Ring Hi-Res to Normal", "adapter-ring-hires", "aring", false,
     false, false, nullptr, kCcw, &kAdapterRingHiResRow},
    {kTorusMixed, "Mixed-Mode Torus", "torus-mixed", "tm", true, true, false, nullptr, kCcw,
     nullptr, RefuseUnlessMixedTorusSweep},
    {kCylinderHelical, "Cylinder Helical", "cylinder-helical", "cylh", false, false, false, nullptr,
     kCcw, &kCylinderHelicalRow},
    {kCylinderHelicalEdge, "Cylinder Helical Edge", "cylinder-helical-edge", "edgh", false, false,
     false, nullptr, kCcw, &kCylinderHelicalEdgeRow},
    {kStudTubeOpen, "Stud Tube Open", "stud-tube-open", "stud4", false, false, false, nullptr, kCcw,
     &kStudTubeOpenRow},
    {kStudTubeOpenPlain, "Stud Tube Open without Base Edges", "stud-tube-open-plain", "stud4a",
     false, false, false, nullptr, kCcw, &kStudTubeOpenPlainRow},
    {kCylinderJoint, "Cylinder Joint", "cylinder-joint", "cylj", false, true, false, nullptr, kCcw,
     &kCylinderJointRow},
};

static_assert(std::size(kTypes) == kLastPrimType + 1, "a row for every list position");

}  // namespace

std::span<const PrimitiveType> PrimitiveTypes() { return kTypes; }

int DefaultWinding(const PrimitiveType& type, bool libraryConventions) {
  return libraryConventions && type.index == kCircle ? kCcw : type.defaultWinding;
}

const PrimitiveType* FindPrimitiveType(int index) {
  if (index < 0 || static_cast<size_t>(index) >= std::size(kTypes)) return nullptr;
  return &kTypes[index];
}

const PrimitiveType* FindPrimitiveType(std::string_view commandName) {
  for (const PrimitiveType& type : kTypes)
    if (commandName == type.commandName) return &type;
  return nullptr;
}

}  // namespace quillon
