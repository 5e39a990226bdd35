#include "panel/panel_values.h"

#include <charconv>
#include <cmath>

#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"

namespace quillon {

double EntryFraction(int segmentsEntry) { return (segmentsEntry + 1) / 4.0; }

int CountOfText(std::string_view text) {
  int count = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), count);
  return res.ec == std::errc() && res.ptr == text.data() + text.size() ? count : 0;
}

std::string CustomFractionText(double fraction, std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  std::string text = NumberText(fraction, symbol);
  if (text.find(symbol) == std::string::npos) text += std::string(symbol) + "0";
  return text;
}

PrimitiveDescription DescriptionOf(const PanelValues& v) {
  PrimitiveDescription in;
  in.type = v.type;
  in.divisionsEntry = v.divisionsEntry;
  in.divisions = static_cast<Count16>(v.divisions);
  in.divisionsText = IntText(v.divisions);
  in.segmentsEntry = v.segmentsEntry;
  in.segmentsText = v.segmentsText;
  if (v.segmentsEntry == kCustomSegmentsEntry) {
    const double segments = CountOfText(v.segmentsText);
    in.segmentFraction = RoundHalfEven(segments / v.divisions, 4);
    in.fractionText = CustomFractionText(in.segmentFraction, v.fractionSymbol);
    in.customFractionText = in.fractionText;
  } else {
    in.segmentFraction = EntryFraction(v.segmentsEntry);
    in.fractionText = NumberText(in.segmentFraction, EffectiveDecimalSymbol(v.fractionSymbol));
  }
  in.sizeText = v.sizeText;
  in.majorRadiusText = v.majorRadiusText;
  in.tubeRadiusText = v.tubeRadiusText;
  in.torusKind = v.torusKind;
  in.winding = v.winding;
  in.marks.libraryConventions = v.libraryConventions;
  return in;
}

std::vector<std::string> NameStemsOf(const PrimitiveDescription& description,
                                     std::string_view decimalSymbol) {
  std::vector<std::string> stems = BaseStems();
  const PrimitiveType* type = FindPrimitiveType(description.type);
  if (type && type->sizeStems) UpdateSizeStems(stems, description.sizeText, decimalSymbol);
  return stems;
}

RunSettings PanelRunSettings(const PrimitiveDescription& description,
                             const std::string& decimalSymbol) {
  RunSettings settings;
  settings.captureErrors = true;
  settings.decimalSymbol = decimalSymbol;
  settings.commaMark = "$";
  settings.nameStems = NameStemsOf(description, decimalSymbol);
  settings.pi = 4 * std::atan(1.0);
  return settings;
}

}  // namespace quillon
