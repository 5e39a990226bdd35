#include "generation/primitive_types.h"

#include "generation/type_bodies.h"

namespace quillon {
namespace {

constexpr SizeStems kRingStems{"rin", "ring"};
constexpr SizeStems kConeStems{"con", "con"};
constexpr SizeStems kDishStems{"dis", "dish"};

// The winding entries chosen with a type: CERTIFY for the edge lines of a
// Circle, CCW for every type with faces.
constexpr int kCertify = 2, kCcw = 1;

constexpr PrimitiveType kTypes[] = {
    {kCircle, "Circle", "circle", "edge", false, false, false, nullptr, kCertify,
     {nullptr, nullptr, WriteCircleStep, nullptr}},
    {kRing, "Ring", "ring", "ring", true, false, true, &kRingStems, kCcw,
     {nullptr, nullptr, WriteRingStep, nullptr}},
    {kCone, "Cone", "cone", "con", true, false, true, &kConeStems, kCcw,
     {nullptr, nullptr, WriteConeStep, WriteConditionalLines}},
    {kTorus, "Torus", "torus", "torus", true, true, false, nullptr, kCcw,
     {NameTorus, WriteTorusHeader, WriteTorusStep, FinishTorus}},
    {kCylinder, "Cylinder", "cylinder", "cyli", false, false, false, nullptr, kCcw,
     {nullptr, nullptr, WriteCylinderStep, WriteConditionalLines}},
    {kDisc, "Disc", "disc", "disc", false, false, false, nullptr, kCcw,
     {nullptr, nullptr, WriteDiscStep, nullptr}},
    {kDiscNegative, "Disc Negative", "disc-negative", "ndis", false, false, false, nullptr, kCcw,
     {nullptr, nullptr, WriteDiscNegativeStep, nullptr}},
    {kChord, "Chord", "chord", "chrd", false, false, false, nullptr, kCcw,
     {nullptr, nullptr, WriteChordStep, nullptr}},
    {kDish, "Dish", "dish", "dish", true, false, true, &kDishStems, kCcw,
     {nullptr, nullptr, WriteDishStep, WriteDishSection}},
};

}  // namespace

std::span<const PrimitiveType> PrimitiveTypes() { return kTypes; }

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
