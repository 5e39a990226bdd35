// The tori of the library's geometry as a grid of points P(i, j), i along
// the sweep (0 to m) and j along the tube (0 to n): the faces between four
// neighbours, then the conditional lines of every edge once. An index one
// beyond an open end stands for a control point there; a whole sweep or a
// whole tube wraps its index round instead.
#pragma once

#include <array>
#include <functional>

#include "generation/run/run_context.h"

namespace quillon {

// x, y and z in 10^-4.
using GridPoint = std::array<long long, 3>;

// The order and sections of the lines. Grouped: the faces, then every
// conditional line along the sweep, then every one along the tube. ByCell
// (the library's tori): the faces, a blank line, "0 // conditional lines"
// and the conditional lines by (i, j), along the sweep before along the
// tube. Mixed (the library's mixed-mode tori, j counted up the tube): faces
// P(i,j+1) P(i+1,j+1) P(i+1,j) P(i,j) (CW: from the same corner the other
// way round), a blank line, "0 // conditional edges", those along the
// sweep P(i,j) P(i+1,j) P(i,j-1) P(i,j+1), a blank line, those along the
// tube P(i,j) P(i,j+1) P(i-1,j) P(i+1,j).
enum class TorusLayout { Grouped, ByCell, Mixed };

struct TorusGrid {
  TorusLayout layout = TorusLayout::Grouped;
  int m = 0, n = 0;         // sweep steps, tube steps
  bool wholeSweep = false;  // i taken modulo m
  bool wholeTube = false;   // j taken modulo n
  // A tube edge's control points at its second tube angle (the mixed-mode
  // tori), else at its first.
  bool tubeControlsAtSecond = false;
  // P(i, j) for i in -1 .. m + 1 and j in -1 .. n + 1, wrapped indices
  // already taken round.
  std::function<GridPoint(int i, int j)> point;
};

// Writes the faces (CCW: P(i,j) P(i+1,j) P(i+1,j+1) P(i,j+1); else its
// reverse from the same corner) and then the conditional lines. A face
// whose corners coincide loses the repeated ones (a triangle, or nothing);
// an edge whose ends coincide gets no conditional line.
void WriteTorusGrid(RunContext& run, const TorusGrid& grid);

}  // namespace quillon
