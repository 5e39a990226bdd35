// The torus body, one main step at a time: for each tube step a face (a
// quadrilateral, or a triangle where corners coincide on the axis) and the
// conditional lines along the sweep edge, the tube edge and, on the last
// step of a partial sweep, the closing edge. Corners are compared as texts.
#include <string>
#include <utility>

#include "generation/number_text.h"
#include "generation/output_lines.h"
#include "generation/file_names.h"
#include "generation/torus_corners.h"
#include "generation/type_bodies.h"

namespace quillon {
namespace {

constexpr int kInside = 0, kOutside = 1, kTube = 2;

void SetInnerRange(RunState& s, const RunInput& in) {
  const double quarter = in.divisions / 4.0;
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
      s.InnerLast = CInt16(in.divisions);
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
void WriteFace(RunContext& run, const PointText& a, const PointText& b, const PointText& c,
               const PointText& d) {
  const bool ccw = IsCcwWinding(run);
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
  RichTextBoxAdd(run, std::move(line));
}

// The lines of one tube step from the corners in P1 to P6 (A to F).
void WriteTubeLines(RunContext& run, TorusCorners& corners) {
  RunState& s = run.s;
  auto& p = s.PointTexts;
  const PointText &a = p[0], &b = p[1], &c = p[2], &d = p[3], &e = p[4];
  PointText& f = p[5];
  const bool last = s.InnerIndex == s.InnerLast;
  if (!last) WriteFace(run, a, b, c, d);
  // A full tube's last ring is its first: its sweep edge is written already.
  if (!(d == a) && !(last && run.in.torusKind == kTube))
    RichTextBoxAdd(run, Line("5 24", a, d, b, e));
  if (last) return;
  if (!(f == d)) {
    RichTextBoxAdd(run, Line("5 24", a, b, d, f));
  } else {
    f = corners.FPrime();  // F and D both on the axis
    RichTextBoxAdd(run, Line("5 24", a, b, c, f));
  }
  if (s.LoopIndex == s.LoopLast && run.in.segmentFraction != 1) {
    f = corners.H();  // the end edge of a partial sweep
    RichTextBoxAdd(run, Line("5 24", d, c, a, f));
  }
}

}  // namespace

void WriteTorusStep(RunContext& run) {
  RunState& s = run.s;
  const RunInput& in = run.in;
  SetSizeText(run, TorusSizeText(in.majorRadiusText, in.tubeRadiusText, in.decimalSymbol));
  SetInnerRange(s, in);
  TorusCorners corners(run, ReadNumberOrFail(run, in.sizeText));
  for (s.InnerIndex = s.InnerFirst; s.InnerIndex <= s.InnerLast; ++s.InnerIndex) {
    ShowProgress(run, ProgressBar::Inner, s.InnerIndex, s.InnerLast);
    s.NextAngle = static_cast<float>(s.InnerIndex) * s.StepAngle;  // the tube angle
    corners.Compute();
    WriteTubeLines(run, corners);
  }
  corners.Keep();
}

}  // namespace quillon
