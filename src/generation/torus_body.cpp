// The torus body, one main step at a time: for each tube step a face (a
// quadrilateral, or a triangle where corners coincide on the axis) and the
// conditional lines along the sweep edge, the tube edge and, on the last
// step of a partial sweep, the closing edge. Corners are compared as texts.
#include <string>
#include <utility>

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/round_bodies.h"
#include "generation/run.h"
#include "generation/section_hooks.h"
#include "generation/torus_corners.h"
#include "panel/type_panel.h"

namespace quillon {
namespace {

constexpr int kInside = 0, kOutside = 1, kTube = 2;

void SetInnerRange(GeneratorState& s) {
  const double quarter = s.Divisions / 4.0;
  switch (s.TorusKind) {
    case kInside:
      s.InnerFirst = 0;
      s.InnerLast = CInt16(quarter);
      break;
    case kOutside:
      s.InnerFirst = CInt16(quarter);
      s.InnerLast = CInt16(2 * quarter);
      break;
    case kTube:
      s.InnerFirst = 0;
      s.InnerLast = CInt16(s.Divisions);
      break;
    default:
      break;
  }
}

void AppendPoint(std::string& line, const PointText& p) { line.append(p.X).append(p.Y).append(p.Z); }

std::string Line(const char* opening, const PointText& p, const PointText& q, const PointText& u,
                 const PointText& v) {
  std::string line;
  line.reserve(112);
  line.append(opening);
  for (const PointText* point : {&p, &q, &u, &v}) AppendPoint(line, *point);
  return line;
}

// The face in winding order, each corner that repeats an earlier one left
// out: four corners give a quadrilateral, three a triangle, fewer nothing.
void WriteFace(Form1& form, const PointText& a, const PointText& b, const PointText& c,
               const PointText& d) {
  const bool ccw = IsCcwWinding(form);
  const PointText* kept[4];
  int count = 0;
  for (const PointText* corner : {&a, ccw ? &d : &b, &c, ccw ? &b : &d}) {
    bool repeated = false;
    for (int k = 0; k < count; ++k) repeated = repeated || *kept[k] == *corner;
    if (!repeated) kept[count++] = corner;
  }
  if (count < 3) return;
  std::string line;
  line.reserve(112);
  line.append(count == 4 ? "4 16" : "3 16");
  for (int k = 0; k < count; ++k) AppendPoint(line, *kept[k]);
  RichTextBoxAdd(form, std::move(line));
}

// The lines of one tube step from the corners in P1 to P6 (A to F).
void WriteTubeLines(Form1& form, TorusCorners& corners) {
  GeneratorState& s = form.State;
  auto& p = s.PointTexts;
  const PointText &a = p[0], &b = p[1], &c = p[2], &d = p[3], &e = p[4];
  PointText& f = p[5];
  const bool last = s.InnerIndex == s.InnerLast;
  if (!last) WriteFace(form, a, b, c, d);
  // A full tube's last ring is its first: its sweep edge is written already.
  if (!(d == a) && !(last && form.ComboTorusType.ListIndex() == kTube))
    RichTextBoxAdd(form, Line("5 24", a, d, b, e));
  if (last) return;
  if (!(f == d)) {
    RichTextBoxAdd(form, Line("5 24", a, b, d, f));
  } else {
    f = corners.FPrime();  // F and D both on the axis
    RichTextBoxAdd(form, Line("5 24", a, b, c, f));
  }
  if (s.LoopIndex == s.LoopLast && s.SegmentFraction != 1) {
    f = corners.H();  // the end edge of a partial sweep
    RichTextBoxAdd(form, Line("5 24", d, c, a, f));
  }
}

}  // namespace

void WriteTorusStep(Form1& form) {
  GeneratorState& s = form.State;
  form.Size_TextBox.SetText(TorusSizeText(form));
  SetInnerRange(s);
  TorusCorners corners(form, ReadNumberOrFail(form, form.Size_TextBox.Text()));
  for (s.InnerIndex = s.InnerFirst; s.InnerIndex <= s.InnerLast; ++s.InnerIndex) {
    form.Picture1.LowerBarEnd = ProgressEnd(form.Picture1.Width, s.InnerIndex, s.InnerLast);
    form.Picture1.Refresh();
    s.NextAngle = static_cast<float>(s.InnerIndex) * s.StepAngle;  // the tube angle
    corners.Compute();
    WriteTubeLines(form, corners);
  }
  corners.Keep();
}

}  // namespace quillon
