// The ray-tracer alternative of a torus: a torus object of major radius 1
// and minor radius r, clipped by a prism over the swept sector (radius 6r)
// and, for Inside and Outside, by the unit cylinder. Its lines are comments
// (they begin with "0"); CommaMark stands for every comma so that the
// locale's decimal symbol can be turned into "." without touching them.
#include <string>

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/section_hooks.h"

namespace quillon {
namespace {

constexpr int kOutside = 1, kTube = 2;
constexpr size_t kPrismLineLength = 80;

// The prism: its heights, point count, the centre, the arc points from angle
// 0 to StepCount steps, and the centre again; continued on a new line
// whenever the line has reached 80 characters.
void WritePrism(Form1& form, double r, const std::string& top, int kind) {
  GeneratorState& s = form.State;
  const std::string& comma = s.CommaMark;
  const std::string bottom = kind == kTube ? NumText(form, -(r + 1)) : "0";
  std::string& work = s.TitleText;
  work = "0        prism{" + bottom + comma + top + comma + NumText(form, s.StepCount + 3.0f) + comma +
         "<0" + comma + "0>";
  const double radius = 6 * r;
  const int16_t last = CInt16(s.StepCount);
  for (s.LoopIndex = 0; s.LoopIndex <= last; ++s.LoopIndex) {
    s.CurrentAngle = static_cast<float>(s.LoopIndex) * s.StepAngle;
    const std::optional<double> x = RRC(form, s.CurrentAngle, radius);
    const std::optional<double> z = RRS(form, s.CurrentAngle, radius);
    if (work.size() >= kPrismLineLength) {
      RichTextBoxAdd(form, work);
      work = "0        ";
    }
    work += comma + "<" + (x ? NumText(form, *x) : "") + comma + (z ? NumText(form, *z) : "") + ">";
  }
  RichTextBoxAdd(form, work + comma + "<0" + comma + "0>}");
}

std::string ClosingLine(const std::string& comma, const std::string& top, int kind) {
  if (kind == kTube) return "0       }}";
  std::string line = "0       cylinder{<0" + comma + "0" + comma + "0>" + comma + "<0" + comma + top +
                     comma + "0>" + comma + "1}}}";
  if (kind == kOutside) line += "}";
  return line;
}

}  // namespace

void WriteTorusPovBlock(Form1& form) {
  const std::string& comma = form.State.CommaMark;
  const std::string rText = form.Size_TextBox.Text();
  const double r = ReadNumberOrFail(form, rText);
  const std::string top = NumText(form, r + 1);
  const int kind = form.ComboTorusType.ListIndex();
  RichTextBoxAdd(form, "");
  RichTextBoxAdd(form, "0 L3P ELSEPOV");
  RichTextBoxAdd(form, "0     torus{1" + comma + rText + " clipped_by{ ");
  if (kind == kOutside) RichTextBoxAdd(form, "0       difference{");
  WritePrism(form, r, top, kind);
  RichTextBoxAdd(form, ClosingLine(comma, top, kind));
  RichTextBoxAdd(form, "0 L3P ENDPOV");
}

}  // namespace quillon
