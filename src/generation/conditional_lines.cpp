// Cone and Cylinder: one conditional line per seam between neighbouring
// facets, from the top circle to the bottom circle, with control points on
// the neighbouring vertices. With the original style off, the control point
// beyond an open end (where no facet follows) moves onto the seam's tangent.
#include <cmath>

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/run.h"
#include "generation/section_hooks.h"

namespace quillon {
namespace {

struct SectionValues {
  std::string sizeText;    // r as the size box holds it
  std::string bottomText;  // R2: the size text, or the text of r + 1 for a cone
  double r = 0;
  double tangent = 0;  // Rt, read back from its number text
  bool cone = false;
};

SectionValues ComputeSectionValues(Form1& form) {
  const GeneratorState& s = form.State;
  SectionValues v;
  v.sizeText = form.Size_TextBox.Text();
  v.r = ReadNumberOrFail(form, v.sizeText);
  v.cone = s.PrimType == kCone;
  v.bottomText = v.cone ? NumText(form, v.r + 1) : v.sizeText;
  const double radians = (s.Pi / 180.0) * static_cast<double>(s.StepAngle);
  v.tangent = ReadNumberOrFail(form, NumText(form, v.r / std::cos(radians)));
  return v;
}

PointText Point(Form1& form, float angle, const Multiplier& radius, const char* y) {
  return {CoordText(form, RRC(form, angle, radius)), y, CoordText(form, RRS(form, angle, radius))};
}

// Moves a control point onto the tangent at the seam, keeping its height.
void MoveOntoTangent(Form1& form, PointText& p, float angle, const SectionValues& v) {
  const double radius = v.r > 0 ? v.tangent : v.tangent + 1;
  p.X = CoordText(form, RRC(form, angle, radius));
  p.Z = CoordText(form, RRS(form, angle, radius));
}

// P1 to P4 of the seam at position k; an apex cone (r 0 or less) has its
// control points on the bottom circle.
void FillSeamPoints(Form1& form, int k, int last, const SectionValues& v) {
  GeneratorState& s = form.State;
  auto& p = s.PointTexts;
  const float a = s.CurrentAngle;
  const float before = a - s.StepAngle, after = s.StepAngle + a;
  p[0] = Point(form, a, v.sizeText, " 1");
  p[1] = Point(form, a, v.bottomText, " 0");
  if (v.r > 0) {
    p[2] = Point(form, before, v.r, " 1");
    p[3] = Point(form, after, v.r, " 1");
  } else {
    p[2] = Point(form, before, v.r + 1, " 0");
    p[3] = Point(form, after, v.r + 1, " 0");
  }
  if (form.mnuOldStyleCyli.Checked || s.SegmentFraction == 1) return;
  if (k == 0) MoveOntoTangent(form, p[2], before, v);
  if (k == last) MoveOntoTangent(form, p[3], after, v);
}

std::string SeamLine(const Form1& form, bool cone) {
  const auto& p = form.State.PointTexts;
  if (cone) return "5 24" + p[0].Joined() + p[1].Joined() + p[2].Joined() + p[3].Joined();
  // A cylinder's seam is vertical: the top point's X and Z at both heights.
  return "5 24" + p[0].Joined() + p[0].X + p[1].Y + p[0].Z + p[2].Joined() + p[3].Joined();
}

}  // namespace

void WriteConditionalLines(Form1& form) {
  GeneratorState& s = form.State;
  RichTextBoxAdd(form, "");
  RichTextBoxAdd(form, "0 conditional lines");
  const SectionValues v = ComputeSectionValues(form);
  s.LoopLast = CInt16(static_cast<double>(s.StepCount));
  const int last = s.LoopLast;
  for (s.LoopIndex = 0; s.LoopIndex <= last; ++s.LoopIndex) {
    const int k = s.LoopIndex;
    form.Picture1.LowerBarEnd = ProgressEnd(form.Picture1.Width, k, last);
    form.Picture1.Refresh();
    s.CurrentAngle = (static_cast<float>(k) - s.IndexOffset) * s.StepAngle;
    FillSeamPoints(form, k, last, v);
    // A whole circle's last position coincides with its first.
    if (k == last && s.SegmentFraction == 1) continue;
    RichTextBoxAdd(form, SeamLine(form, v.cone));
  }
}

}  // namespace quillon
