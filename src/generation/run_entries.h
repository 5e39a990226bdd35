// The entries a run takes a description at, before it names and writes it:
// the list entries a custom count stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/primitive_description.h"

namespace quillon {

// Under automatic reduction (and without no-reduce), the fixed segments
// entry a custom fraction of a quarter, a half, three quarters or the whole
// circle is. A custom fraction text that is not a number is a run-time error.
std::optional<int> FixedSegmentsEntry(const PrimitiveDescription& description, std::string_view decimalSymbol);

// The fixed divisions entry of a custom count of 16 or 48.
std::optional<int> FixedDivisionsEntry(const PrimitiveDescription& description);

// The description with both entries taken, as a run takes them (errors as
// FixedSegmentsEntry's).
PrimitiveDescription DescriptionAtRunEntries(PrimitiveDescription description, const std::string& decimalSymbol);

}  // namespace quillon
