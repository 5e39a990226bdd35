// The ray-tracer alternative of a torus: a torus object of major radius 1
// and minor radius r, clipped by a prism over the swept sector (radius 6r)
// and, for Inside and Outside, by the unit cylinder. Its lines are comments
// (they begin with "0"); CommaMark stands for every comma so that the
// locale's decimal symbol can be turned into "." without touching them.
#include <string>

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/type_bodies.h"

namespace quillon {
namespace {

constexpr int kOutside = 1, kTube = 2;
constexpr size_t kPrismLineLength = 80;

// The prism: its heights, point count, the centre, the arc points from angle
// 0 to StepCount steps, and the centre again; continued on a new line
// whenever the line has reached 80 characters.
void WritePrism(RunContext& run, double r, const std::string& top, int kind) {
  RunState& s = run.s;
  const std::string& comma = run.settings.commaMark;
  const std::string bottom = kind == kTube ? NumText(run, -(r + 1)) : "0";
  std::string work = "0        prism{" + bottom + comma + top + comma + NumText(run, s.StepCount + 3.0f) +
                     comma + "<0" + comma + "0>";
  const double radius = 6 * r;
  const Count16 last = CInt16(s.StepCount);
  for (s.LoopIndex = 0; s.LoopIndex <= last; ++s.LoopIndex) {
    s.CurrentAngle = static_cast<float>(s.LoopIndex) * s.StepAngle;
    const std::optional<double> x = RRC(run, s.CurrentAngle, radius);
    const std::optional<double> z = RRS(run, s.CurrentAngle, radius);
    if (work.size() >= kPrismLineLength) {
      RichTextBoxAdd(run, work);
      work = "0        ";
    }
    work += comma + "<" + (x ? NumText(run, *x) : "") + comma + (z ? NumText(run, *z) : "") + ">";
  }
  RichTextBoxAdd(run, work + comma + "<0" + comma + "0>}");
}

std::string ClosingLine(const std::string& comma, const std::string& top, int kind) {
  if (kind == kTube) return "0       }}";
  std::string line = "0       cylinder{<0" + comma + "0" + comma + "0>" + comma + "<0" + comma + top +
                     comma + "0>" + comma + "1}}}";
  if (kind == kOutside) line += "}";
  return line;
}

}  // namespace

void FinishTorus(RunContext& run) {
  if (run.in.marks.libraryConventions) WriteLibraryTorusBody(run);
  if (run.in.marks.pov) WriteTorusPovBlock(run);
}

void WriteTorusPovBlock(RunContext& run) {
  const std::string& comma = run.settings.commaMark;
  const std::string rText = run.in.sizeText;
  const double r = ReadNumberOrFail(run, rText);
  const std::string top = NumText(run, r + 1);
  const int kind = run.in.torusKind;
  RichTextBoxAdd(run, "");
  RichTextBoxAdd(run, "0 L3P ELSEPOV");
  RichTextBoxAdd(run, "0     torus{1" + comma + rText + " clipped_by{ ");
  if (kind == kOutside) RichTextBoxAdd(run, "0       difference{");
  WritePrism(run, r, top, kind);
  RichTextBoxAdd(run, ClosingLine(comma, top, kind));
  RichTextBoxAdd(run, "0 L3P ENDPOV");
}

}  // namespace quillon
