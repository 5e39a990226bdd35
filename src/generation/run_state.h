// What a generation run derives and leaves behind: the step values, the
// coordinate texts the bodies build their lines from and the pending output.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

// The step values are 32-bit floats and the loop counters 16-bit integers on
// purpose: the angles are accumulated and compared in single precision, and
// the digits written depend on it: in double precision some steps land on
// other rounded cosines and sines. Do not widen them.
using Angle32 = float;
using Count16 = int16_t;

// Coordinate texts of one point, each in the form it is written: one blank
// followed by the number text (" 0.9239", " -0.3827", " 0", " 1").
struct PointText {
  std::string X, Y, Z;
  std::string Joined() const { return X + Y + Z; }
  bool operator==(const PointText&) const = default;
};

struct RunState {
  // The run's own copies of the type, torus kind and segments entry.
  Count16 PrimType = 0;
  Count16 TorusKind = 0;
  Count16 SegmentsIndex = 0;

  // Step values of the run.
  Angle32 StepCount = 0;
  Angle32 StepAngle = 0;
  Count16 LoopFirst = 0;
  Count16 LoopLast = 0;
  Count16 LoopIndex = 0;
  Angle32 CurrentAngle = 0;
  Angle32 NextAngle = 0;
  Angle32 IndexOffset = 0;
  Count16 InnerIndex = 0;
  Count16 InnerFirst = 0;
  Count16 InnerLast = 0;

  // P1 to P7 are PointTexts[0] to PointTexts[6].
  std::array<PointText, 7> PointTexts;

  // Lines not yet handed on (see RichTextBoxAdd).
  std::string PendingText;
};

}  // namespace quillon
