// The entries a run takes a description at, before it names and writes it:
// the list entries a custom count stands for, and what selecting an entry
// sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/types/primitive_description.h"

namespace quillon {

// The description's values once its segments or divisions list stands at the
// fixed entry `index`, as selecting the entry sets them.
void SelectSegmentsEntry(PrimitiveDescription& description, int index,
                         const std::string& decimalSymbol);
void SelectDivisionsEntry(PrimitiveDescription& description, int index);

// Under automatic reduction (and without no-reduce), the fixed segments
// entry a custom fraction of a quarter, a half, three quarters or the whole
// circle is. A custom fraction text that is not a number is a run-time error.
std::optional<int> FixedSegmentsEntry(const PrimitiveDescription& description,
                                      std::string_view decimalSymbol);

// The fixed divisions entry of a custom count of 16 or 48.
std::optional<int> FixedDivisionsEntry(const PrimitiveDescription& description);

// The description with both entries taken, as a run takes them (errors as
// FixedSegmentsEntry's).
PrimitiveDescription DescriptionAtRunEntries(PrimitiveDescription description,
                                             const std::string& decimalSymbol);

}  // namespace quillon
