/*
 * Works out the corner texts of a tube step, making a number text only when no neighbouring step
 * is found to have made the same one. The shared columns hold the ring values by tube step and the
 * sweep texts of this main step and the one before. A caller builds a TorusCorners for a main
 * step, runs Compute over the tube steps in rising order, asks for FPrime or H only after Compute,
 * and ends with Keep.
 */
#include "generation/bodies/torus_corners.h"

#include <algorithm>
#include <utility>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

void Reset(std::vector<TorusCorners::SweepText>& column, size_t size) {
  column.assign(size, TorusCorners::SweepText{});
}

}  // namespace

void SlotText::Set(std::string_view text, std::deque<std::string>& aside) {
  if (text.size() <= kCapacity) {
    std::memset(chars_, 0, kCapacity);
    text.copy(chars_, text.size());
    size_ = static_cast<uint8_t>(text.size());
    return;
  }
  // The slot keeps a pointer into the store, which works because a deque growing at its end leaves
  // earlier elements where they are; a vector could move them.
  aside_ = &aside.emplace_back(text);
  size_ = kAside;
}

void TorusCorner::AppendTo(std::string& out) const {
  if (extraBlank) out += ' ';
  out.append(x->View()).append(y->View()).append(z->View());
}

TorusColumns::TorusColumns(const TubeSteps& tube) {
  const size_t rows = tube.Rows();
  rings.assign(rows, RingRow{});
  ringKnown.assign(rows, false);
  Reset(lastA, rows);
  Reset(lastC, rows);
  Reset(lastD, rows);
}

// The coordinate text of v: made in place for the common values, through
// the general number text for the others.
void TorusColumns::SetCoordText(SlotText& slot, const NumberRules& rules, double v) {
  char text[1 + kShortNumberRoom];
  text[0] = ' ';
  if (const char* end = WriteShortNumberText(text + 1, v, rules.symbol)) {
    slot.Set(std::string_view(text, static_cast<size_t>(end - text)), aside);
    return;
  }
  work.clear();
  AppendCoordText(work, rules, v);
  slot.Set(work, aside);
}

TorusCorners::TorusCorners(const NumberRules& rules, TorusColumns& columns, const TubeSteps& tube,
                           Angle32 theta)
    : rules_(rules), columns_(columns), tube_(tube), r_(tube.r), theta_(theta), step_(tube.step) {
  const size_t rows = tube.Rows();
  // The columns that Keep swapped in hold texts from two main steps back, so they are emptied
  // before Compute searches them.
  Reset(columns_.a, rows);
  Reset(columns_.c, rows);
  Reset(columns_.d, rows);
}

const TorusCorners::SweepText* TorusCorners::Previous(const std::vector<SweepText>& column,
                                                      int k) const {
  // Null for a row off either end, such as k_ - 1 at the first tube step; Earlier skips it.
  return k >= 0 && k < static_cast<int>(column.size()) ? &column[static_cast<size_t>(k)] : nullptr;
}

const TorusCorners::SweepText* TorusCorners::Earlier(
    Angle32 alpha, double m, std::initializer_list<const SweepText*> earlier) const {
  for (const SweepText* e : earlier)
    if (e && e->valid && e->alpha == alpha && e->m == m) return e;
  return nullptr;
}

const TorusCorners::SweepText& TorusCorners::Take(SweepText& slot, Angle32 alpha, double m,
                                                  std::initializer_list<const SweepText*> earlier) {
  if (const SweepText* e = Earlier(alpha, m, earlier)) {
    // Copied into the column, because later tube steps and the next main step search there.
    slot = *e;
    return slot;
  }
  Fill(slot, alpha, m);
  return slot;
}

void TorusCorners::Fill(SweepText& slot, Angle32 alpha, double m) {
  slot.valid = true;
  slot.alpha = alpha;
  slot.m = m;
  columns_.SetCoordText(slot.x, rules_, RoundedCos(rules_, alpha, m));
  columns_.SetCoordText(slot.z, rules_, RoundedSin(rules_, alpha, m));
}

void TorusCorners::Compute(Count16 index) {
  TorusColumns& m = columns_;
  // Rows count from the first tube step: with first 90, index 91 uses row 1.
  k_ = index - tube_.first;
  const size_t k = static_cast<size_t>(k_);
  const Angle32 phi = static_cast<float>(index) * step_;  // the tube angle
  // The tube angles do not depend on theta, so a row filled by one main step serves those after
  // it.
  if (!m.ringKnown[k]) {
    auto ring = [&](Angle32 beta) {
      TorusColumns::Ring g;
      g.number = 1 - RoundedCos(rules_, beta, r_);
      m.work.clear();
      AppendNumText(m.work, rules_, g.number);
      g.text = ReadNumberOrFail(rules_, m.work);
      m.SetCoordText(g.y, rules_, RoundedSin(rules_, beta, r_));
      return g;
    };
    m.rings[k] = {ring(phi), ring(phi + step_), ring(phi - step_)};
    m.ringKnown[k] = true;
  }
  const TorusColumns::RingRow& g = m.rings[k];
  const Angle32 ahead = theta_ + step_, back = theta_ - step_;
  // B, E and F are used by this step only: an earlier text is used where it
  // stands.
  auto use = [&](SweepText& own, Angle32 alpha, double mult,
                 std::initializer_list<const SweepText*> earlier) -> const SweepText& {
    if (const SweepText* e = Earlier(alpha, mult, earlier)) return *e;
    Fill(own, alpha, mult);
    return own;
  };
  // The previous main step's D stood one step ahead of its own theta, where this main step now
  // stands, so its text can serve as A.
  const SweepText& a = Take(m.a[k], theta_, g.at.text, {Previous(m.lastD, k_)});
  const SweepText& b =
      use(b_, theta_, g.next.text, {Previous(m.lastC, k_), Previous(m.lastD, k_ + 1)});
  const SweepText& c = Take(m.c[k], ahead, g.next.text, {});
  const SweepText& d = Take(m.d[k], ahead, g.at.text, {Previous(m.c, k_ - 1)});
  // E multiplies by the radius itself while A used the radius read back from its text, so the two
  // share a text only where both radii are equal.
  const SweepText& e = use(e_, theta_, g.prev.number, {Previous(m.a, k_ - 1)});
  const SweepText& f = use(f_, back, g.at.number, {Previous(m.lastA, k_)});
  corners_[0] = Corner(a, g.at.y);
  corners_[1] = Corner(b, g.next.y);
  corners_[2] = Corner(c, g.next.y);
  corners_[3] = Corner(d, g.at.y);
  corners_[4] = Corner(e, g.prev.y);
  corners_[5] = Corner(f, g.at.y);
}

TorusCorner TorusCorners::FPrime() {
  const TorusColumns::Ring& next = columns_.rings[static_cast<size_t>(k_)].next;
  Fill(fPrime_, theta_ - step_, next.number);
  TorusCorner corner = Corner(fPrime_, next.y);
  corner.extraBlank = true;
  return corner;
}

TorusCorner TorusCorners::H() {
  const TorusColumns::Ring& at = columns_.rings[static_cast<size_t>(k_)].at;
  Fill(h_, theta_ + 2 * step_, at.number);
  return Corner(h_, at.y);
}

void TorusCorners::Keep() {
  // Swapping avoids copying the columns; the next TorusCorners clears what lands in a, c and d.
  std::swap(columns_.a, columns_.lastA);
  std::swap(columns_.c, columns_.lastC);
  std::swap(columns_.d, columns_.lastD);
}

}  // namespace quillon
