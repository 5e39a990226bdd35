// The torus body, one main step at a time: for each tube step a face (a
// quadrilateral, or a triangle where corners coincide on the axis) and the
// conditional lines along the sweep edge, the tube edge and, on the last
// step of a partial sweep, the closing edge. Corners are compared as texts.
#include "generation/bodies/torus_body.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "generation/bodies/torus_ratio.h"
#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

// A line of an opening and corners, written straight into the output. The
// line is put together in place first, where each text is copied at a fixed
// width; a corner with a text kept aside is appended as it is.
void AddCornerLine(BodyOutput& out, const char* opening,
                   std::initializer_list<const TorusCorner*> corners) {
  constexpr size_t kMaxLine = 4 + 4 * (1 + 3 * SlotText::kCapacity) + SlotText::kCopyWidth;
  out.AddNumberLine([&](std::string& text) {
    char line[kMaxLine];
    std::memcpy(line, opening, 4);
    char* end = line + 4;
    for (const TorusCorner* corner : corners) {
      if (!corner->Aside()) {
        end = corner->CopyTo(end);
        continue;
      }
      text.append(line, static_cast<size_t>(end - line));
      end = line;
      corner->AppendTo(text);
    }
    text.append(line, static_cast<size_t>(end - line));
  });
}

void AddLine(BodyOutput& out, const char* opening, const TorusCorner& p, const TorusCorner& q,
             const TorusCorner& u, const TorusCorner& v) {
  AddCornerLine(out, opening, {&p, &q, &u, &v});
}

// The face in winding order, each corner that repeats an earlier one left
// out: four corners give a quadrilateral, three a triangle, fewer nothing.
void WriteFace(BodyOutput& out, bool ccw, const TorusCorner& a, const TorusCorner& b,
               const TorusCorner& c, const TorusCorner& d) {
  const TorusCorner* kept[4];
  int count = 0;
  for (const TorusCorner* corner : {&a, ccw ? &d : &b, &c, ccw ? &b : &d}) {
    bool repeated = false;
    for (int k = 0; k < count; ++k) repeated = repeated || *kept[k] == *corner;
    if (!repeated) kept[count++] = corner;
  }
  if (count == 4)
    AddCornerLine(out, "4 16", {kept[0], kept[1], kept[2], kept[3]});
  else if (count == 3)
    AddCornerLine(out, "3 16", {kept[0], kept[1], kept[2]});
}

// The lines of one tube step from its corners A to F.
void WriteTubeLines(const TorusShape& shape, TorusCorners& corners, bool lastTubeStep,
                    bool lastMainStep, BodyOutput& out) {
  const TorusCorner &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3],
                    &e = corners[4];
  TorusCorner f = corners[5];
  if (!lastTubeStep) WriteFace(out, shape.ccw, a, b, c, d);
  // A full tube's last ring is its first: its sweep edge is written already.
  if (!(d == a) && !(lastTubeStep && shape.wholeTube)) AddLine(out, "5 24", a, d, b, e);
  if (lastTubeStep) return;
  if (!(f == d)) {
    AddLine(out, "5 24", a, b, d, f);
  } else {
    f = corners.FPrime();  // F and D both on the axis
    AddLine(out, "5 24", a, b, c, f);
  }
  if (lastMainStep && !shape.wholeSweep) {
    f = corners.H();  // the end edge of a partial sweep
    AddLine(out, "5 24", d, c, a, f);
  }
}

TubeSteps TubeStepsOf(int kind, Count16 divisions, double r, Angle32 step) {
  const double quarter = divisions / 4.0;
  switch (kind) {
    case kInsideTorus: return {0, CInt16(quarter), r, step};
    case kOutsideTorus: return {CInt16(quarter), CInt16(2 * quarter), r, step};
    case kTubeTorus: return {0, divisions, r, step};
    default: return {0, 0, r, step};
  }
}

}  // namespace

TorusShape TorusShapeOf(const ArcShape& shape, int kind, Count16 divisions, double r) {
  return {shape.steps,       TubeStepsOf(kind, divisions, r, shape.steps.angle),
          shape.numbers,     shape.ccw,
          shape.wholeCircle, kind == kTubeTorus};
}

// Three lines a tube step and a fourth on the last main step, each of four
// corners whose coordinates lie within 1 + r, and room for the rest.
void ExpectTorusOutput(const TorusShape& shape, BodyOutput& out) {
  const double bound = 2 + std::fabs(shape.tube.r);
  if (!(bound < 1e5)) return;
  size_t whole = 1;
  for (double limit = 10; limit <= bound; limit *= 10) ++whole;
  const size_t coordinate = 1 + 1 + whole + 1 + 4;  // blank, sign, digits, point, decimals
  const size_t line = 4 + 12 * coordinate + 1 + 2;
  const size_t steps = static_cast<size_t>(std::max(0, shape.steps.last - shape.steps.first + 1));
  const size_t inner = shape.tube.Rows();
  const size_t rest = 65536 + steps * (2 * coordinate + 8);  // header, ray-tracer block
  out.Expect((steps * inner * 3 + inner) * line + rest);
}

void WriteTorusMainStep(const TorusShape& shape, TorusColumns& columns, Count16 index,
                        BodyOutput& out) {
  const TubeSteps& tube = shape.tube;
  TorusCorners corners(shape.numbers, columns, tube, shape.steps.StartOf(index));
  const bool lastMainStep = index == shape.steps.last;
  for (Count16 j = tube.first; j <= tube.last; ++j) {
    out.Progress(ProgressBar::Inner, j, tube.last);
    corners.Compute(j);
    WriteTubeLines(shape, corners, j == tube.last, lastMainStep, out);
  }
  corners.Keep();
}

}  // namespace quillon
