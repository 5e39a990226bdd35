#include "generation/types/run_refusal.h"

#include "generation/types/family_types.h"
#include "generation/types/primitive_types.h"

namespace quillon {

std::optional<std::string> RunRefusal(const PrimitiveDescription& in) {
  const PrimitiveType* type = FindPrimitiveType(in.type);
  if (!type) return std::nullopt;
  const ArcChoice arc = ArcOf(in);
  if (type->rule) return type->rule(type->caption, arc);
  if (!type->family) return std::nullopt;
  if (FamilyRefusal refusal = RefuseUnlessWholeSteps(type->caption, arc)) return refusal;
  if (type->family->rule)
    if (FamilyRefusal refusal = type->family->rule(type->caption, arc)) return refusal;
  if (type->family->inputsRule) return type->family->inputsRule(type->caption, in);
  return std::nullopt;
}

}  // namespace quillon
