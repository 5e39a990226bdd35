// Whether a description can be made: the rules of its type's row.
#pragma once

#include <optional>
#include <string>

#include "generation/types/primitive_description.h"

namespace quillon {

// The message that refuses a combination of divisions and fraction the
// chosen type cannot be made with; nothing when it can.
std::optional<std::string> RunRefusal(const PrimitiveDescription& description);

}  // namespace quillon
