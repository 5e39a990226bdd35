// The progress panel: two bars drawn from the left edge to their end points,
// the upper blue (the main loop), the lower red (the inner loops), painted at
// once during a run, which does not return to the message loop.
#pragma once

#include <windows.h>

#include "controls/controls.h"

namespace quillon::win32 {

// Registers the panel's window class (once) and creates one on `parent`.
HWND CreateProgressPanel(HWND parent, int id);

// Takes the model's bars and paints them now (at most one frame every 16 ms).
void RedrawProgressPanel(HWND panel, const ProgressPanel& model);
// Takes the model's bars for the next paint.
void SetProgressBars(HWND panel, const ProgressPanel& model);

}  // namespace quillon::win32
