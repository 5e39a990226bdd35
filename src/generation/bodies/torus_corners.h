// The corner texts of the torus's tube steps. The point at sweep angle
// alpha and tube angle beta lies on the ring of radius rho(beta) =
// 1 - RRC(beta, r): x = RRC(alpha, rho), y = RRS(beta, r), z = RRS(alpha, rho).
// A to D take rho through its number text, the control points take the
// number itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "generation/numbers/number_rules.h"

namespace quillon {

// A coordinate text (one blank and the number text) held in place, so that
// the corner cache copies a few bytes rather than strings. The rare longer
// text (only extreme radii give one) is kept aside for the run.
class SlotText {
 public:
  // The bytes after the text are zero, so that texts held in place compare
  // at the slot's whole width, without a call.
  void Set(std::string_view text, std::deque<std::string>& aside);
  std::string_view View() const {
    return size_ == kAside ? *aside_ : std::string_view(chars_, size_);
  }
  bool operator==(const SlotText& other) const {
    if (size_ != other.size_) return false;
    if (size_ == kAside) return *aside_ == *other.aside_;
    return std::memcmp(chars_, other.chars_, kCapacity) == 0;
  }
  bool Aside() const { return size_ == kAside; }
  // Copies a text held in place to `out`, which has room for kCopyWidth
  // bytes; returns the end of the text there.
  char* CopyTo(char* out) const {
    if (size_ <= kCopyWidth) {
      std::memcpy(out, chars_, kCopyWidth);  // a fixed width copies without a call
    } else {
      std::memcpy(out, chars_, size_);
    }
    return out + size_;
  }
  static constexpr size_t kCopyWidth = 16;
  static constexpr size_t kCapacity = 22;

 private:
  static constexpr uint8_t kAside = 0xFF;
  char chars_[kCapacity] = {};
  uint8_t size_ = 0;
  const std::string* aside_ = nullptr;
};

// A corner as its three coordinate texts; `extraBlank` writes one more blank
// before X.
struct TorusCorner {
  const SlotText* x = nullptr;
  const SlotText* y = nullptr;
  const SlotText* z = nullptr;
  bool extraBlank = false;
  bool operator==(const TorusCorner& o) const {
    return extraBlank == o.extraBlank && *x == *o.x && *y == *o.y && *z == *o.z;
  }
  // Appends the corner as it is written in a line.
  void AppendTo(std::string& out) const;
  bool Aside() const { return x->Aside() || y->Aside() || z->Aside(); }
  // Copies the corner to `out` as CopyTo does; none of its texts is aside.
  char* CopyTo(char* out) const {
    if (extraBlank) *out++ = ' ';
    return z->CopyTo(y->CopyTo(x->CopyTo(out)));
  }
};

// The tube steps of a torus body: the first and last tube index, with the
// tube radius r and the step angle of both circles.
struct TubeSteps {
  Count16 first = 0, last = 0;
  double r = 0;
  Angle32 step = 0;
  size_t Rows() const { return static_cast<size_t>(last >= first ? last - first + 1 : 0); }
};

class TorusColumns;

// Computes A to F of one tube step of one main step. Each X and Z text
// depends only on its sweep angle and multiplier, so a text that the
// previous tube step or main step made from the same two values is taken
// over instead of computed again; this is what keeps a 360-division torus
// fast.
class TorusCorners {
 public:
  // For the main step at sweep angle theta.
  TorusCorners(const NumberRules& rules, TorusColumns& columns, const TubeSteps& tube,
               Angle32 theta);

  // A to F of the tube step `index`, at tube angle index x step.
  void Compute(Count16 index);
  // A to F of the tube step computed last; valid until the next Compute.
  const TorusCorner& operator[](int i) const { return corners_[i]; }
  TorusCorner FPrime();  // P(theta - s, phi + s), its X after two blanks
  TorusCorner H();       // P(theta + 2s, phi)

  // Hands this main step's columns on to the next main step.
  void Keep();

  // X and Z texts at one sweep angle and multiplier.
  struct SweepText {
    bool valid = false;
    Angle32 alpha = 0;
    double m = 0;
    SlotText x, z;
  };

 private:
  const SweepText* Earlier(Angle32 alpha, double m,
                           std::initializer_list<const SweepText*> earlier) const;
  const SweepText& Take(SweepText& slot, Angle32 alpha, double m,
                        std::initializer_list<const SweepText*> earlier);
  void Fill(SweepText& slot, Angle32 alpha, double m);
  const SweepText* Previous(const std::vector<SweepText>& column, int k) const;
  TorusCorner Corner(const SweepText& t, const SlotText& y) const { return {&t.x, &y, &t.z}; }

  const NumberRules& rules_;
  TorusColumns& columns_;
  const TubeSteps& tube_;
  double r_;
  Angle32 theta_, step_;
  int k_ = 0;  // index - tube.first
  TorusCorner corners_[6];
  SweepText b_, e_, f_, fPrime_, h_;  // corners that no later step takes over
};

// What the main steps of one torus body share: the rings of every tube step
// (the same at every sweep angle) and the A, C and D columns of the main
// step before.
class TorusColumns {
 public:
  explicit TorusColumns(const TubeSteps& tube);

 private:
  friend class TorusCorners;
  // The ring radius at one tube angle, as a number and as the number its
  // text reads as, with the tube angle's Y text.
  struct Ring {
    double number = 0, text = 0;
    SlotText y;
  };
  // The three tube angles of tube step j: j s, j s + s and j s - s.
  struct RingRow {
    Ring at, next, prev;
  };
  // The coordinate text of v in `slot`.
  void SetCoordText(SlotText& slot, const NumberRules& rules, double v);

  std::vector<RingRow> rings;
  std::vector<bool> ringKnown;
  std::vector<TorusCorners::SweepText> a, c, d, lastA, lastC, lastD;
  std::deque<std::string> aside;  // the body's texts too long for a slot
  std::string work;               // where a text is made before its slot takes it
};

}  // namespace quillon
