// Torus names: the size text to four decimals, the title, and the
// eight-character file name (letter, two step digits, kind letter, four
// ratio digits); the mixed-mode torus's nine (an "m" after the letter, the
// sweep as 1/nn).
#include "generation/names/torus_names.h"

#include <cmath>
#include <string>

#include "generation/numbers/exact_decimal.h"

#include "generation/names/naming_pieces.h"
#include "generation/numbers/number_text.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

// "t" ratios below 1 as their first four decimals ("0.5000" -> "5000");
// "r" ratios of 1 and more as the one digit before the decimal symbol and
// three decimals ("12.5000" -> "2500"); under the library's conventions a
// ratio of 10 and more keeps both its digits ("11.0000" -> "11000").
std::string RatioPart(const std::string& size, std::string_view symbol, bool libraryConventions) {
  const size_t at = size.find(symbol);
  if (at == std::string::npos) throw RunTimeError("Invalid procedure call or argument");
  const std::string padded = size + "0000";
  const size_t decimals = at + symbol.size();
  const double ratio = ReadNumberOrFail(size, symbol);
  if (ratio < 1) return "t" + padded.substr(decimals, 4);
  if (at == 0) throw RunTimeError("Invalid procedure call or argument");
  const size_t whole = libraryConventions && ratio >= 10 && at >= 2 ? 2 : 1;
  return "r" + padded.substr(at - whole, whole) + padded.substr(decimals, 3);
}

// A whole number of 10^-4 with four decimals ("3063" -> "0.3063").
std::string FourDecimalsOfUnits(long long units, std::string_view symbol) {
  return IntText(units / 10000) + std::string(symbol) + IntText(10000 + units % 10000).substr(1);
}

long long SweptSteps(const PrimitiveDescription& in) {
  return static_cast<long long>(RoundWhole(static_cast<double>(in.divisions) * in.segmentFraction));
}

// The last two digits of the swept step count, a single digit with a 0.
// Under the library's conventions a sweep of 1/n of the circle (8, 16 and
// 48 divisions) carries n instead: t01 whole, t02 half, t04 quarter.
std::string StepDigits(const PrimitiveDescription& in) {
  const long long steps = SweptSteps(in);
  const bool libraryDivisions = in.divisions == 8 || in.divisions == 16 || in.divisions == 48;
  const bool sweepsOneNth = steps > 0 && in.divisions % steps == 0 && in.divisions / steps < 100;
  const std::string n =
      IntText(in.marks.libraryConventions && libraryDivisions && sweepsOneNth ? in.divisions / steps
                                                                              : steps);
  return ("0" + n).substr(n.size() - 1, 2);
}

std::string KindLetter(int kindIndex) {
  switch (kindIndex) {
    case 0: return "i";
    case 1: return "o";
    case 2: return "q";
    default: return "";
  }
}

// The mixed-mode kind words, by kind index.
std::string MixedKindWord(int kindIndex) {
  switch (kindIndex) {
    case 0: return "Inner";
    case 1: return "Outer";
    case 2: return "Tube";
    default: return "";
  }
}

// A fraction of the circle with four decimals ("0.2500", "1.0000"), under
// the library's conventions halves rounded up ("0.0313" for 1/32).
std::string FourDecimals(double fraction, std::string_view symbol, bool libraryConventions) {
  const long long units = libraryConventions ? std::llround(fraction * 1e4)
                                             : static_cast<long long>(RoundWhole(fraction * 1e4));
  return FourDecimalsOfUnits(units, symbol);
}

}  // namespace

std::string LibraryMixedRatioText(const PrimitiveDescription& in, std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  const std::optional<Fraction> major = ExactDecimal(in.majorRadiusText, symbol);
  const std::optional<Fraction> tube = ExactDecimal(in.tubeRadiusText, symbol);
  std::optional<Fraction> ratio;
  if (major && tube) ratio = Quotient(*tube, *major);
  if (!ratio) return TorusSizeToFourDecimals(in.sizeText, symbol);
  return FourDecimalsOfUnits(Round4(ratio->num, ratio->den), symbol);
}

std::string TorusSizeToFourDecimals(const std::string& size, std::string_view decimalSymbol) {
  const std::string symbol(EffectiveDecimalSymbol(decimalSymbol));
  const size_t at = size.find(symbol);
  if (at == std::string::npos) return size + symbol + "0000";
  return (size + "0000").substr(0, at + symbol.size() + 4);  // cut, not rounded
}

PrimitiveName TorusName(const PrimitiveDescription& in, std::string_view decimalSymbol,
                        const std::string& titleStart) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  const std::string size = TorusSizeToFourDecimals(in.sizeText, symbol);
  PrimitiveName name;
  name.title =
      titleStart + EntryText(kTorusKinds, in.torusKind) + "  1 x " + size + " x " + in.fractionText;
  const std::string ratio = RatioPart(size, symbol, in.marks.libraryConventions);
  name.fileName =
      ratio.substr(0, 1) + StepDigits(in) + KindLetter(in.torusKind) + ratio.substr(1) + ".dat";
  return name;
}

PrimitiveName MixedTorusName(const PrimitiveDescription& in, std::string_view decimalSymbol) {
  const std::string_view symbol = EffectiveDecimalSymbol(decimalSymbol);
  const bool library = in.marks.libraryConventions;
  const std::string size =
      library ? LibraryMixedRatioText(in, symbol) : TorusSizeToFourDecimals(in.sizeText, symbol);
  const long long steps = SweptSteps(in);
  const std::string n = IntText(steps > 0 ? in.divisions / steps : 0);
  PrimitiveName name;
  name.title = "0 Mixed-Mode Torus " + MixedKindWord(in.torusKind) + "  1 x " + size + " x " +
               FourDecimals(in.segmentFraction, symbol, library);
  const std::string ratio = RatioPart(size, symbol, false);
  name.fileName = ratio.substr(0, 1) + "m" + ("0" + n).substr(n.size() - 1, 2) +
                  KindLetter(in.torusKind) + ratio.substr(1) + ".dat";
  return name;
}

}  // namespace quillon
