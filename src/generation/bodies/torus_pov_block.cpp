// The ray-tracer alternative of a torus: a torus object of major radius 1
// and minor radius r, clipped by a prism over the swept sector (radius 6r)
// and, for Inside and Outside, by the unit cylinder. Its lines are comments
// (they begin with "0"); CommaMark stands for every comma so that the
// locale's decimal symbol can be turned into "." without touching them.
#include <string>

#include "generation/bodies/arc_bodies.h"
#include "generation/bodies/torus_ratio.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

constexpr size_t kPrismLineLength = 80;

// The prism: its heights, point count, the centre, the arc points from angle
// 0 to the step count's steps, and the centre again; continued on a new line
// whenever the line has reached 80 characters.
void AddPrism(std::vector<std::string>& lines, const ArcShape& shape, double r,
              const std::string& top, int kind) {
  const NumberRules& rules = shape.numbers;
  const StepAngles& steps = shape.steps;
  const std::string& comma = shape.commaMark;
  const std::string bottom = kind == kTubeTorus ? NumText(rules, -(r + 1)) : "0";
  std::string work = "0        prism{" + bottom + comma + top + comma +
                     NumText(rules, steps.count + 3.0f) + comma + "<0" + comma + "0>";
  const double radius = 6 * r;
  const Count16 last = CInt16(steps.count);
  for (Count16 i = 0; i <= last; ++i) {
    const Angle32 angle = static_cast<float>(i) * steps.angle;
    const double x = RoundedCos(rules, angle, radius), z = RoundedSin(rules, angle, radius);
    if (work.size() >= kPrismLineLength) {
      lines.push_back(work);
      work = "0        ";
    }
    work += comma + "<" + NumText(rules, x) + comma + NumText(rules, z) + ">";
  }
  lines.push_back(work + comma + "<0" + comma + "0>}");
}

std::string ClosingLine(const std::string& comma, const std::string& top, int kind) {
  if (kind == kTubeTorus) return "0       }}";
  std::string line = "0       cylinder{<0" + comma + "0" + comma + "0>" + comma + "<0" + comma +
                     top + comma + "0>" + comma + "1}}}";
  if (kind == kOutsideTorus) line += "}";
  return line;
}

}  // namespace

std::vector<std::string> TorusPovLines(const ArcShape& shape, int kind) {
  const std::string& comma = shape.commaMark;
  const std::string& rText = shape.sizeText;
  const double r = ReadNumberOrFail(shape.numbers, rText);
  const std::string top = NumText(shape.numbers, r + 1);
  std::vector<std::string> lines{"", "0 L3P ELSEPOV",
                                 "0     torus{1" + comma + rText + " clipped_by{ "};
  if (kind == kOutsideTorus) lines.emplace_back("0       difference{");
  AddPrism(lines, shape, r, top, kind);
  lines.push_back(ClosingLine(comma, top, kind));
  lines.emplace_back("0 L3P ENDPOV");
  return lines;
}

}  // namespace quillon
