// The limits the panel's rules share, whether they run as the window's
// handlers or as pure functions over typed inputs.
#pragma once

#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"

namespace quillon {

// A torus ratio tube / major above this is refused; above kOutsideRatio the
// kind turns to Outside, as the tube then meets the axis.
inline constexpr double kLargestRatio = 9.999;
// Under the library's conventions tori of a ratio up to 99.999.
inline constexpr double kLargestLibraryRatio = 99.999;

inline double LargestRatio(bool libraryConventions) {
  return libraryConventions ? kLargestLibraryRatio : kLargestRatio;
}
inline constexpr double kOutsideRatio = 0.9999;
inline constexpr int kOutsideKind = 1;  // kTorusKinds

// Under the library's conventions rings and cones are made up to size 999,
// as the library has them; every other size stays below 100.
inline bool TakesLargeSizes(Count16 type, bool libraryConventions) {
  return libraryConventions && (type == kRing || type == kCone);
}

inline int LargestTypedSize(Count16 type, bool libraryConventions) {
  return TakesLargeSizes(type, libraryConventions) ? 999 : 99;
}

// A fixed entry's segment count for `divisions`: never below one, as the bar
// has no count 0 (0.25 x 2 would round to it).
inline int StandardSegmentCount(double fraction, int divisions) {
  const int count = static_cast<int>(RoundWhole(fraction * divisions));
  return count < 1 ? 1 : count;
}

}  // namespace quillon
