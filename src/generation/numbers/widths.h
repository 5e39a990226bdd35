// The widths of the generation state's numbers.
#pragma once

#include <cstdint>

namespace quillon {

// The step values are 32-bit floats and the loop counters 16-bit integers on
// purpose: the angles are accumulated and compared in single precision, and
// the digits written depend on it: in double precision some steps land on
// other rounded cosines and sines. Do not widen them.
using Angle32 = float;
using Count16 = int16_t;

}  // namespace quillon
