#include "generation/torus_corners.h"

#include <algorithm>
#include <utility>

#include "generation/output_lines.h"

namespace quillon {
namespace {

// The ring radius at one tube angle, as a number and as the number its text
// reads as, with the tube angle's Y text.
struct Ring {
  double number = 0, text = 0;
  std::string y;
};

// The three tube angles of tube step j: j s, j s + s and j s - s.
struct RingRow {
  Ring at, next, prev;
};

// What the main steps of one run share: the rings of every tube step (the
// same at every sweep angle) and the A, C and D columns of the main step
// before. Emptied at the first main step of every run, and whenever the
// values the rings depend on differ.
struct Memory {
  double r = 0;
  Angle32 step = 0;
  Count16 first = 0;
  std::vector<RingRow> rings;
  std::vector<bool> ringKnown;
  std::vector<TorusCorners::SweepText> a, c, d, lastA, lastC, lastD;
};

Memory& Remembered() {
  static Memory memory;
  return memory;
}

void Reset(std::vector<TorusCorners::SweepText>& column, size_t size) {
  column.assign(size, TorusCorners::SweepText{});
}

}  // namespace

TorusCorners::TorusCorners(RunContext& run, double r)
    : run_(run), s_(run.s), r_(r), theta_(s_.CurrentAngle), step_(s_.StepAngle) {
  const size_t rows = static_cast<size_t>(std::max(0, s_.InnerLast - s_.InnerFirst + 1));
  Memory& m = Remembered();
  if (s_.LoopIndex == s_.LoopFirst || m.rings.size() != rows || m.r != r || m.step != step_ ||
      m.first != s_.InnerFirst) {
    m.r = r;
    m.step = step_;
    m.first = s_.InnerFirst;
    m.rings.assign(rows, RingRow{});
    m.ringKnown.assign(rows, false);
    Reset(m.lastA, rows);
    Reset(m.lastC, rows);
    Reset(m.lastD, rows);
  }
  Reset(m.a, rows);
  Reset(m.c, rows);
  Reset(m.d, rows);
}

std::string TorusCorners::TubeY(Angle32 beta) { return CoordText(run_, RRS(run_, beta, r_)); }

const TorusCorners::SweepText* TorusCorners::Previous(const std::vector<SweepText>& column,
                                                      int k) const {
  return k >= 0 && k < static_cast<int>(column.size()) ? &column[static_cast<size_t>(k)] : nullptr;
}

const TorusCorners::SweepText& TorusCorners::Take(SweepText& slot, Angle32 alpha, double m,
                                                  std::initializer_list<const SweepText*> earlier) {
  for (const SweepText* e : earlier) {
    if (e && e->valid && e->alpha == alpha && e->m == m) {
      slot = *e;
      return slot;
    }
  }
  slot = {true, alpha, m, CoordText(run_, RRC(run_, alpha, m)), CoordText(run_, RRS(run_, alpha, m))};
  return slot;
}

void TorusCorners::Compute() {
  Memory& m = Remembered();
  k_ = s_.InnerIndex - s_.InnerFirst;
  const size_t k = static_cast<size_t>(k_);
  const Angle32 phi = s_.NextAngle;
  if (!m.ringKnown[k]) {
    auto ring = [&](Angle32 beta) {
      Ring g;
      g.number = 1 - RRC(run_, beta, r_).value_or(0);
      g.text = ReadNumberOrFail(run_, NumText(run_, g.number));
      g.y = TubeY(beta);
      return g;
    };
    m.rings[k] = {ring(phi), ring(phi + step_), ring(phi - step_)};
    m.ringKnown[k] = true;
  }
  const RingRow& g = m.rings[k];
  const Angle32 ahead = theta_ + step_, back = theta_ - step_;
  SweepText scratch;
  const SweepText& a = Take(m.a[k], theta_, g.at.text, {Previous(m.lastD, k_)});
  const SweepText& b = Take(scratch, theta_, g.next.text, {Previous(m.lastC, k_), Previous(m.lastD, k_ + 1)});
  const SweepText& c = Take(m.c[k], ahead, g.next.text, {});
  const SweepText& d = Take(m.d[k], ahead, g.at.text, {Previous(m.c, k_ - 1)});
  auto& p = s_.PointTexts;
  p[0] = {a.x, g.at.y, a.z};
  p[1] = {b.x, g.next.y, b.z};
  p[2] = {c.x, g.next.y, c.z};
  p[3] = {d.x, g.at.y, d.z};
  const SweepText& e = Take(scratch, theta_, g.prev.number, {Previous(m.a, k_ - 1)});
  p[4] = {e.x, g.prev.y, e.z};
  const SweepText& f = Take(scratch, back, g.at.number, {Previous(m.lastA, k_)});
  p[5] = {f.x, g.at.y, f.z};
}

PointText TorusCorners::FPrime() {
  const Ring& next = Remembered().rings[static_cast<size_t>(k_)].next;
  SweepText t;
  Take(t, theta_ - step_, next.number, {});
  return {" " + t.x, next.y, t.z};
}

PointText TorusCorners::H() {
  const Ring& at = Remembered().rings[static_cast<size_t>(k_)].at;
  SweepText t;
  Take(t, theta_ + 2 * step_, at.number, {});
  return {t.x, at.y, t.z};
}

void TorusCorners::Keep() {
  Memory& m = Remembered();
  std::swap(m.a, m.lastA);
  std::swap(m.c, m.lastC);
  std::swap(m.d, m.lastD);
}

}  // namespace quillon
