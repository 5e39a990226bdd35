#include "panel/input_rules.h"

#include <algorithm>

#include "generation/names/file_names.h"
#include "generation/numbers/number_text.h"
#include "panel/panel_limits.h"
#include "panel/refusal_messages.h"
#include "toolkit/error_capture.h"

namespace quillon {
namespace {

const PrimitiveType& TypeOf(const PanelValues& values) { return *FindPrimitiveType(values.type); }

void FollowDivisions(PanelValues& v) {
  const int segments = v.segmentsEntry == kCustomSegmentsEntry
                           ? std::min(CountOfText(v.segmentsText), v.divisions)
                           : StandardSegmentCount(EntryFraction(v.segmentsEntry), v.divisions);
  v.segmentsText = IntText(segments);
}

bool AcceptsSize(const PanelValues& v, const std::string& text, std::string_view symbol) {
  const double size = ReadNumberOrFail(text, symbol);
  if (size < 0) return false;
  if (TypeOf(v).usesTorusInputs) return true;
  if (v.type == kCone && size == 0) return true;
  const double whole = RoundWhole(size);
  return whole >= 1 && whole <= LargestTypedSize(v.type, v.libraryConventions);
}

}  // namespace

PanelValues StartValues(const PrimitiveType& type, const TypedInputs& inputs) {
  PanelValues v;
  v.type = type.index;
  v.libraryConventions = inputs.libraryConventions;
  v.winding = WindingOfEntry(DefaultWinding(type, inputs.libraryConventions));
  v.fractionSymbol = inputs.decimalSymbol;
  if (type.usesTorusInputs)
    v.sizeText = TorusSizeText(v.majorRadiusText, v.tubeRadiusText, inputs.decimalSymbol);
  return v;
}

void ChooseDivisions(PanelValues& v, ListChoice choice) {
  int count = choice.entry == 1 ? 48 : 16;
  if (choice.entry == kCustomDivisionsEntry) {
    // The bar stands there already: nothing moves.
    if (choice.count == v.divisions) return;
    count = std::max(choice.count, 4);
  }
  v.divisionsEntry = choice.entry;
  v.divisions = count;
  FollowDivisions(v);
}

void ChooseSegments(PanelValues& v, ListChoice choice) {
  v.segmentsEntry = choice.entry;
  if (choice.entry != kCustomSegmentsEntry) {
    FollowDivisions(v);
    return;
  }
  v.segmentsText = IntText(choice.count);
  if (choice.count > v.divisions) {
    v.divisionsEntry = kCustomDivisionsEntry;
    v.divisions = choice.count;
  }
}

std::optional<Refusal> TypeSize(PanelValues& v, const std::string& text,
                                const std::string& decimalSymbol) {
  if (!TypeOf(v).usesSize) return Refusal{PanelInput::Size, {}};
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  if (!PassesCheck(true, [&] { return AcceptsSize(v, text, symbol); }))
    return Refusal{std::nullopt, TakesLargeSizes(v.type, v.libraryConventions)
                                     ? kLargeSizeRefusedMessage
                                     : kSizeRefusedMessage};
  v.sizeText = text;
  return std::nullopt;
}

std::optional<Refusal> TypeRadius(PanelValues& v, PanelInput radius, const std::string& text,
                                  const std::string& decimalSymbol) {
  if (!TypeOf(v).usesTorusInputs) return Refusal{radius, {}};
  const bool major = radius == PanelInput::MajorRadius;
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  std::string sizeText;
  double ratio = 0;
  const bool readable = PassesCheck(true, [&] {
    if (ReadNumberOrFail(text, symbol) < 0) return false;
    sizeText = TorusSizeText(major ? text : v.majorRadiusText, major ? v.tubeRadiusText : text,
                             decimalSymbol);
    ratio = ReadNumberOrFail(sizeText, symbol);
    return true;
  });
  if (!readable) return Refusal{std::nullopt, kNotValidNumberMessage};
  if (ratio > LargestRatio(v.libraryConventions))
    return Refusal{std::nullopt,
                   v.libraryConventions ? kLargeRatioTooLargeMessage : kRatioTooLargeMessage};
  (major ? v.majorRadiusText : v.tubeRadiusText) = text;
  v.sizeText = sizeText;
  if (ratio > kOutsideRatio) v.torusKind = kOutsideKind;
  return std::nullopt;
}

std::optional<Refusal> ChooseTorusKind(PanelValues& v, int kind) {
  if (!TypeOf(v).usesTorusInputs) return Refusal{PanelInput::TorusKind, {}};
  v.torusKind = kind;
  return std::nullopt;
}

}  // namespace quillon
