// What a generation run derives and leaves behind: the step angles and the
// pending output.
#pragma once

#include <string>

#include "generation/numbers/widths.h"

namespace quillon {

// The steps of the arc a run walks: how many the fraction covers, the angle
// of one, and the main loop's first and last index. The step at index i
// starts at Angle32(i) x angle.
struct StepAngles {
  Angle32 count = 0;
  Angle32 angle = 0;
  Count16 first = 0;
  Count16 last = 0;
  Angle32 StartOf(Count16 index) const { return static_cast<Angle32>(index) * angle; }
  bool operator==(const StepAngles&) const = default;
};

struct RunState {
  // The run's own copies of the type and segments entry.
  Count16 PrimType = 0;
  Count16 SegmentsIndex = 0;

  // The steps of the last run, as its body left them (a Disc Negative counts
  // its extra triangles as steps; Cone and Cylinder end on the last seam).
  StepAngles Steps;

  // Lines not yet handed on (see RichTextBoxAdd).
  std::string PendingText;
};

}  // namespace quillon
