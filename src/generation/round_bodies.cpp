#include "generation/round_bodies.h"

#include "generation/output_lines.h"

namespace quillon {
namespace {

PointText CirclePoint(Form1& form, float angle, const Multiplier& radius) {
  return {CoordText(form, RRC(form, angle, radius)), " 0", CoordText(form, RRS(form, angle, radius))};
}

double SizeValue(const Form1& form) { return ReadNumberOrFail(form, form.Size_TextBox.Text()); }

}  // namespace

bool IsCcwWinding(const Form1& form) { return form.ComboWinding.ListIndex() == 1; }

void ComputeStepPoints(Form1& form) {
  GeneratorState& s = form.State;
  auto& p = s.PointTexts;
  const std::string& size = form.Size_TextBox.Text();
  const float endAngle = s.StepAngle + s.CurrentAngle;
  p[0] = CirclePoint(form, s.CurrentAngle, size);
  p[1] = CirclePoint(form, endAngle, size);
  const double outer = SizeValue(form) + 1;
  p[2] = CirclePoint(form, endAngle, outer);
  p[3] = CirclePoint(form, s.CurrentAngle, outer);
  if (s.PrimType == kCone) p[0].Y = p[1].Y = " 1";
}

void WriteRoundBodyLine(Form1& form) {
  const GeneratorState& s = form.State;
  const auto& p = s.PointTexts;
  const std::string P1 = p[0].Joined(), P2 = p[1].Joined(), P3 = p[2].Joined(),
                    P4 = p[3].Joined();
  const bool ccw = IsCcwWinding(form);
  switch (s.PrimType) {
    case kCircle:
      RichTextBoxAdd(form, "2 24" + P1 + P2);
      break;
    case kRing:
      RichTextBoxAdd(form, ccw ? "4 16" + P1 + P4 + P3 + P2 : "4 16" + P1 + P2 + P3 + P4);
      break;
    case kCone:
      if (SizeValue(form) > 0)
        RichTextBoxAdd(form, ccw ? "4 16" + P1 + P2 + P3 + P4 : "4 16" + P1 + P4 + P3 + P2);
      else
        RichTextBoxAdd(form, ccw ? "3 16" + P1 + P3 + P4 : "3 16" + P1 + P4 + P3);
      break;
    case kCylinder: {
      const std::string bottom1 = p[0].X + " 0" + p[0].Z, top1 = p[0].X + " 1" + p[0].Z;
      const std::string bottom2 = p[1].X + " 0" + p[1].Z, top2 = p[1].X + " 1" + p[1].Z;
      RichTextBoxAdd(form, ccw ? "4 16" + bottom2 + bottom1 + top1 + top2
                               : "4 16" + bottom1 + bottom2 + top2 + top1);
      break;
    }
    case kDisc:
      RichTextBoxAdd(form, ccw ? "3 16 0 0 0" + P1 + P2 : "3 16 0 0 0" + P2 + P1);
      break;
    case kChord:
      if (s.LoopIndex > 0) {
        const std::string fan = "3 16 " + form.Size_TextBox.Text() + " 0 0";
        RichTextBoxAdd(form, ccw ? fan + P1 + P2 : fan + P2 + P1);
      }
      break;
    default:
      break;
  }
}

}  // namespace quillon
