#include "generation/file_names.h"

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/primitive_types.h"

namespace quillon {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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

void SetFileNameHeader(RunContext& run) {
  Capture(run, "Error in SetFileNameHeader Function", [&] {
    RunState& s = run.s;
    const RunInput& in = run.in;
    const std::string segmentsText = Trimmed(in.segmentsText);
    const long long segments = static_cast<long long>(ReadNumberOrFail(run, segmentsText));
    const long long divisions = in.divisions;
    s.FractionName = segmentsText + "-" + IntText(divisions);
    if (in.marks.noReduce) return;
    bool reduced = false;
    if (in.segmentsEntry == kCustomSegmentsEntry) {
      for (s.LoopIndex = static_cast<Count16>(divisions); s.LoopIndex >= 2; --s.LoopIndex) {
        const long long k = s.LoopIndex;
        if (segments % k != 0 || divisions % k != 0) continue;
        s.FractionName = IntText(segments / k) + "-" + IntText(divisions / k);
        reduced = in.marks.autoReduce || run.out.ReduceFileName(s.FractionName);
        if (reduced) break;
      }
    }
    if (!reduced) s.FractionName = segmentsText + "-" + IntText(divisions);
  });
}

void ComposeFileName(RunContext& run) {
  RunState& s = run.s;
  const std::vector<std::string>& stems = run.in.nameStems;
  const std::string& stem = stems.at(static_cast<size_t>(s.PrimType));
  if (s.SegmentsIndex == kCustomSegmentsEntry || run.in.divisionsEntry == kCustomDivisionsEntry)
    s.PrimFileName = s.FractionName + stem + ".dat";
  else
    s.PrimFileName = EntryText(kSegmentsEntries, run.in.segmentsEntry) + stem + ".dat";
}

std::string NameLine(const RunContext& run) {
  const RunState& s = run.s;
  if (run.in.divisions != 16) return "0 Name: " + IntText(run.in.divisions) + "\\" + s.PrimFileName;
  return "0 Name: " + s.PrimFileName;
}

}  // namespace quillon
