#include "generation/types/run_entries.h"

#include "generation/numbers/number_text.h"

namespace quillon {

void SelectSegmentsEntry(PrimitiveDescription& input, int index, const std::string& decimalSymbol) {
  input.segmentsEntry = index;
  if (index == kCustomSegmentsEntry) return;
  input.segmentFraction = (index + 1) / 4.0;
  const double count = RoundWhole(input.segmentFraction * input.divisions);
  input.segmentsText = IntText(count < 1 ? 1 : static_cast<long long>(count));
  input.fractionText = NumberText(input.segmentFraction, decimalSymbol);
}

void SelectDivisionsEntry(PrimitiveDescription& input, int index) {
  input.divisionsEntry = index;
  if (index == kCustomDivisionsEntry) return;
  input.divisions = index == 1 ? 48 : 16;
  input.divisionsText = IntText(input.divisions);
}

std::optional<int> FixedSegmentsEntry(const PrimitiveDescription& in,
                                      std::string_view decimalSymbol) {
  if (in.marks.noReduce) return std::nullopt;
  if (!in.marks.autoReduce || in.segmentsEntry != kCustomSegmentsEntry) return std::nullopt;
  const double fraction =
      ReadNumberOrFail(in.customFractionText, EffectiveDecimalSymbol(decimalSymbol));
  for (int entry = 0; entry < 4; ++entry)
    if (fraction == (entry + 1) / 4.0) return entry;
  return std::nullopt;
}

std::optional<int> FixedDivisionsEntry(const PrimitiveDescription& in) {
  if (in.divisionsEntry != kCustomDivisionsEntry) return std::nullopt;
  if (in.divisions != 48 && in.divisions != 16) return std::nullopt;
  return in.divisions == 48 ? 1 : 0;
}

PrimitiveDescription DescriptionAtRunEntries(PrimitiveDescription description,
                                             const std::string& decimalSymbol) {
  if (const std::optional<int> entry = FixedSegmentsEntry(description, decimalSymbol))
    SelectSegmentsEntry(description, *entry, decimalSymbol);
  if (const std::optional<int> entry = FixedDivisionsEntry(description))
    SelectDivisionsEntry(description, *entry);
  return description;
}

}  // namespace quillon
