#include "generation/names/file_names.h"

#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

// The size text with the decimal symbol written as ".", as file names have it.
std::string SizeForName(std::string_view sizeText, std::string_view decimalSymbol) {
  std::string text(sizeText);
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  if (symbol == ".") return text;
  for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1))
    text.replace(at, symbol.size(), ".");
  return text;
}

}  // namespace

std::vector<std::string> BaseStems() {
  std::vector<std::string> stems;
  for (const PrimitiveType& type : PrimitiveTypes()) stems.emplace_back(type.stem);
  return stems;
}

void UpdateSizeStems(std::vector<std::string>& stems, std::string_view sizeText,
                     std::string_view decimalSymbol) {
  const double v = ReadNumberOrFail(sizeText, EffectiveDecimalSymbol(decimalSymbol));
  const std::string size = SizeForName(sizeText, decimalSymbol);
  for (const PrimitiveType& type : PrimitiveTypes()) {
    if (!type.sizeStems || static_cast<size_t>(type.index) >= stems.size()) continue;
    stems[static_cast<size_t>(type.index)] =
        (v >= 10 ? type.sizeStems->from10 : type.sizeStems->below10) + size;
  }
}

std::string ReductionPromptText(const std::string& candidate) {
  return "The file name can be reduced to " + candidate +
         "\r\r(You may disable this message\r     in the options menu.)";
}

std::string TorusSizeText(std::string_view majorText, std::string_view tubeText,
                          std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  const double major = ReadNumberOrFail(majorText, symbol);
  const double tube = ReadNumberOrFail(tubeText, symbol);
  if (major == 0) throw RunTimeError("Division by zero");
  return NumberText(RoundHalfEven(tube / major, 4), symbol);
}

}  // namespace quillon
