// The fraction a file name starts with, its reductions, and the other pieces
// every name and title is built from.
#include "generation/names/naming_pieces.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Under the library's conventions 8 divisions are named in quarters as 16
// divisions are (8\1-4cyli.dat, not 8\2-8cyli.dat).
bool NamedAsFixedDivisions(const PrimitiveDescription& in) {
  if (in.divisionsEntry != kCustomDivisionsEntry) return true;
  return in.marks.libraryConventions && in.divisions == 8;
}

}  // namespace

std::string ReducedFraction(const PrimitiveDescription& in, std::string_view decimalSymbol,
                            FileNameReduction& questions) {
  const std::string segmentsText = Trimmed(in.segmentsText);
  const long long segments =
      static_cast<long long>(ReadNumberOrFail(segmentsText, EffectiveDecimalSymbol(decimalSymbol)));
  const long long divisions = in.divisions;
  const std::string unreduced = segmentsText + "-" + IntText(divisions);
  if (in.marks.noReduce || in.segmentsEntry != kCustomSegmentsEntry) return unreduced;
  for (long long k = divisions; k >= 2; --k) {
    if (segments % k != 0 || divisions % k != 0) continue;
    const std::string candidate = IntText(segments / k) + "-" + IntText(divisions / k);
    if (in.marks.autoReduce || questions.ReduceFileName(candidate)) return candidate;
  }
  return unreduced;
}

std::string FileNameFraction(const PrimitiveDescription& in, const std::string& reduced) {
  if (in.segmentsEntry == kCustomSegmentsEntry || !NamedAsFixedDivisions(in)) return reduced;
  return EntryText(kSegmentsEntries, in.segmentsEntry);
}

std::string DivisionFolder(const PrimitiveDescription& in) {
  return in.divisions == 16 ? std::string() : IntText(in.divisions) + "\\";
}

std::string TitlePrefix(const PrimitiveDescription& in) {
  if (in.marks.libraryConventions && in.divisions == 8) return "0 Lo-Res ";
  switch (in.divisionsEntry) {
    case 1: return "0 Hi-Res ";
    case 2: return "0 Custom ";
    default: return "0 ";
  }
}

std::string TitleFraction(const std::string& fractionText) {
  return fractionText == "1" ? "1.0" : fractionText;
}

}  // namespace quillon
