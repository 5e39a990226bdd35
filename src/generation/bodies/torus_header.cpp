// The torus header lines that follow the common header: the radii, the
// sweep, two commented-out circle references and the ray-tracer marker
// (the mixed-mode torus has no ray-tracer alternative).
#include <string>

#include "generation/bodies/type_bodies.h"
#include "generation/names/naming_pieces.h"
#include "generation/numbers/exact_decimal.h"
#include "generation/numbers/number_text.h"
#include "generation/run/output_lines.h"

namespace quillon {
namespace {

// " = " when the fraction text is exactly segments / divisions, " ~ " when
// it is a rounded value of it.
std::string SweepSeparator(const RunContext& run) {
  const double fraction = ReadNumberOrFail(run, run.in.fractionText);
  const double segments = ReadNumberOrFail(run, run.in.segmentsText);
  const double divisions = ReadNumberOrFail(run, run.in.divisionsText);
  return fraction == segments / divisions ? " = " : " ~ ";
}

void WriteTorusHeaderLines(RunContext& run, bool povMarker) {
  const PrimitiveDescription& in = run.in;
  const std::string size = in.sizeText;
  RichTextBoxAdd(run, "0 Major Radius: " + in.majorRadiusText);
  RichTextBoxAdd(run, "0 Tube(Minor) Radius: " + in.tubeRadiusText);
  RichTextBoxAdd(run, "0 Segments(Sweep): " + in.segmentsText + "/" + in.divisionsText +
                          SweepSeparator(run) + in.fractionText);
  RichTextBoxAdd(run, "0 1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat");
  RichTextBoxAdd(run, "0 1 12  1 0 0  " + size + " 0 0  0 0 " + size + "  0 1 0  4-4edge.dat");
  if (povMarker) RichTextBoxAdd(run, "0 L3P IFNOTPOV");
  RichTextBoxAdd(run, "");
}

// A whole number of 10^-4 with `most` decimals at most, and at least
// `least` of them ("0.25", "0.125", "1.00").
std::string UnitsText(long long units, int least, int most, std::string_view symbol) {
  std::string decimals = IntText(10000 + units % 10000).substr(1, static_cast<size_t>(most));
  while (static_cast<int>(decimals.size()) > least && decimals.back() == '0') decimals.pop_back();
  return IntText(units / 10000) + (decimals.empty() ? "" : std::string(symbol) + decimals);
}

long long Units4(std::string_view text, std::string_view symbol) {
  const std::optional<Fraction> exact = ExactDecimal(text, symbol);
  return exact ? Round4(exact->num, exact->den) : 0;
}

// The library's torus comments: the radii as typed, the sweep as a
// fraction and its value (at least two decimals for a torus, four for a
// mixed-mode one) and the two circle references, of the ratio T with four
// decimals, or for a mixed-mode torus without its trailing zeros.
void WriteLibraryTorusHeaderLines(RunContext& run, bool mixed) {
  const PrimitiveDescription& in = run.in;
  const std::string_view symbol = EffectiveDecimalSymbol(run.settings.decimalSymbol);
  const long long sweep = Round4(static_cast<Wide>(ReadNumberOrFail(run, in.segmentsText)),
                                 static_cast<Wide>(ReadNumberOrFail(run, in.divisionsText)));
  const std::string T =
      mixed ? UnitsText(Units4(LibraryMixedRatioText(in, symbol), symbol), 0, 4, symbol)
            : in.sizeText;
  RichTextBoxAdd(run, "0 // Major Radius: " + in.majorRadiusText);
  RichTextBoxAdd(run, "0 // Tube(Minor) Radius: " + in.tubeRadiusText);
  RichTextBoxAdd(run, "0 // Segments(Sweep): " + in.segmentsText + "/" + in.divisionsText + " = " +
                          UnitsText(sweep, mixed ? 4 : 2, 4, symbol));
  RichTextBoxAdd(run, "0 // 1 9 0 0 0 1 0 0 0 1 0 0 0 1 4-4edge.dat");
  RichTextBoxAdd(run, "0 // 1 12 1 0 0 " + T + " 0 0 0 0 " + T + " 0 1 0 4-4edge.dat");
  if (!mixed && in.marks.pov) RichTextBoxAdd(run, "0 L3P IFNOTPOV");
  RichTextBoxAdd(run, "");
}

}  // namespace

void WriteTorusHeader(RunContext& run) {
  if (run.in.marks.libraryConventions) return WriteLibraryTorusHeaderLines(run, false);
  WriteTorusHeaderLines(run, run.in.marks.pov);
}

void WriteMixedTorusHeader(RunContext& run) {
  if (run.in.marks.libraryConventions) return WriteLibraryTorusHeaderLines(run, true);
  WriteTorusHeaderLines(run, false);
}

}  // namespace quillon
