// A description formatted into its names, by the way its type is named: a
// torus by its ratio, a newer family by its row, every other type by its
// fraction and stem.
#include "generation/names/primitive_naming.h"

#include "generation/names/naming_pieces.h"
#include "generation/numbers/number_text.h"
#include "generation/types/family_rules.h"
#include "generation/types/family_types.h"
#include "generation/types/primitive_types.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

const PrimitiveType& TypeOf(const PrimitiveDescription& in) {
  const PrimitiveType* type = FindPrimitiveType(in.type);
  if (!type) throw RunTimeError("Invalid procedure call or argument");
  return *type;
}

// The settings' stem of the type; without stems, the base stem.
std::string StemOf(const PrimitiveDescription& in, const RunSettings& settings) {
  if (settings.nameStems.empty()) return TypeOf(in).stem;
  return settings.nameStems.at(static_cast<size_t>(in.type));
}

// Rings of size 10 and more are "ring10", "ring179" under the library's
// conventions; the short "rin10" is the old name.
std::string RoundStem(const PrimitiveDescription& in, const RunSettings& settings) {
  const std::string stem = StemOf(in, settings);
  if (!in.marks.libraryConventions || in.type != kRing || stem.starts_with("ring")) return stem;
  return "ring" + stem.substr(3);
}

// The size in the title: " 3 x ", "12 x " (a size of 10 and more fills the
// place of the blank).
std::string TitleSize(const std::string& size, std::string_view decimalSymbol) {
  if (ReadNumberOrFail(size, EffectiveDecimalSymbol(decimalSymbol)) >= 10) return size + " x ";
  return " " + size + " x ";
}

PrimitiveName RoundName(const PrimitiveDescription& in, const PrimitiveType& type,
                        const RunSettings& settings, FileNameReduction& questions) {
  const std::string reduced = ReducedFraction(in, settings.decimalSymbol, questions);
  PrimitiveName name;
  name.title = TitlePrefix(in) + type.caption + " ";
  if (type.sizeInTitle) name.title += TitleSize(in.sizeText, settings.decimalSymbol);
  name.fraction = FileNameFraction(in, reduced);
  name.fileName = name.fraction + RoundStem(in, settings) + ".dat";
  name.title += TitleFraction(in.fractionText);
  return name;
}

// A sphere is named by the eighths it covers (1-8sphe.dat, 2-8sphe.dat),
// the other families as the round types are.
PrimitiveName FamilyName(const PrimitiveDescription& in, const FamilyRow& family,
                         const RunSettings& settings, FileNameReduction& questions) {
  PrimitiveName name;
  if (family.eighthsName) {
    name.fileName = IntText(SphereEighths(ArcOf(in))) + "-8" + StemOf(in, settings) + ".dat";
  } else {
    name.fraction = FileNameFraction(in, ReducedFraction(in, settings.decimalSymbol, questions));
    name.fileName = name.fraction + StemOf(in, settings) + ".dat";
  }
  const std::string prefix = TitlePrefix(in);
  name.title = (!family.hiResTitle && prefix == "0 Hi-Res " ? "0 " : prefix) + family.titleLead +
               " " + TitleFraction(in.fractionText) + family.titleTail;
  return name;
}

}  // namespace

PrimitiveName NamePrimitive(const PrimitiveDescription& in, const RunSettings& settings,
                            FileNameReduction& questions) {
  const PrimitiveType& type = TypeOf(in);
  PrimitiveName name;
  if (type.index == kCylinderJoint)
    name = CylinderJointName(in);
  else if (type.index == kTorusMixed)
    name = MixedTorusName(in, settings.decimalSymbol);
  else if (type.usesTorusInputs)
    name = TorusName(in, settings.decimalSymbol, TitlePrefix(in) + type.caption + " ");
  else if (type.family)
    name = FamilyName(in, *type.family, settings, questions);
  else
    name = RoundName(in, type, settings, questions);
  name.folder = DivisionFolder(in);
  return name;
}

}  // namespace quillon
