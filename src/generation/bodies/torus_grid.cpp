/*
 * Writes a torus grid as lines of text: faces first, then the conditional lines in the order the
 * layout asks for. PointTexts makes the point texts once, up to one index beyond the grid on every
 * side, and the writers only look them up. Corners are compared as these rounded texts, so points
 * that round alike count as one. The size estimate needs the longest text, so it follows the point
 * texts and comes before the first line.
 */
#include "generation/bodies/torus_grid.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "generation/numbers/exact_decimal.h"
#include "generation/run/output_lines.h"

namespace quillon {
namespace {

// The point texts (" x y z") of every index the lines refer to.
class PointTexts {
 public:
  // Both directions get three extra places: index 0 to n takes n + 1, and -1 and n + 1 take the
  // other two.
  PointTexts(RunContext& run, const TorusGrid& grid) : rows_(grid.n + 3) {
    texts_.resize(static_cast<size_t>((grid.m + 3) * rows_));
    for (int i = -1; i <= grid.m + 1; ++i)
      for (int j = -1; j <= grid.n + 1; ++j) {
        // On a closed circle the indices beyond the seam take the points of the other side: with m
        // = 48, -1 becomes 47 and 48 becomes 0. On an open one grid.point itself must answer for
        // -1 and m + 1.
        const int wi = grid.wholeSweep ? Wrap(i, grid.m) : i;
        const int wj = grid.wholeTube ? Wrap(j, grid.n) : j;
        const GridPoint p = grid.point(wi, wj);
        std::string& text = texts_[Slot(i, j)];
        for (long long units : p) AppendCoordText(text, run, FromUnits4(units));
        longest_ = std::max(longest_, text.size());
      }
  }
  size_t Longest() const { return longest_; }
  const std::string& operator()(int i, int j) const { return texts_[Slot(i, j)]; }

 private:
  // The remainder of a negative number is negative in C++, hence the added count. A count of zero
  // would divide by zero, so k stays as it is.
  static int Wrap(int k, int count) { return count > 0 ? ((k % count) + count) % count : k; }
  // With n = 4 a row has 7 places, so (-1, -1) lands in slot 0 and (0, 0) in slot 8.
  size_t Slot(int i, int j) const { return static_cast<size_t>((i + 1) * rows_ + (j + 1)); }
  int rows_;
  size_t longest_ = 0;
  std::vector<std::string> texts_;
};

void AddLine(RunContext& run, const char* opening,
             std::initializer_list<const std::string*> points) {
  RichTextBoxAddNumberLine(run, [&](std::string& out) {
    out += opening;
    for (const std::string* p : points) out += *p;
  });
}

// Leaves out a corner whose text repeats an earlier one and keeps the order of the rest, so the
// winding survives. Two corners meeting in one point give a triangle; fewer than three distinct
// corners give no line.
void WriteFace(RunContext& run, const std::string& a, const std::string& b, const std::string& c,
               const std::string& d) {
  const std::string* kept[4];
  int count = 0;
  for (const std::string* corner : {&a, &b, &c, &d}) {
    bool repeated = false;
    for (int k = 0; k < count; ++k) repeated = repeated || *kept[k] == *corner;
    if (!repeated) kept[count++] = corner;
  }
  if (count == 4) AddLine(run, "4 16", {kept[0], kept[1], kept[2], kept[3]});
  if (count == 3) AddLine(run, "3 16", {kept[0], kept[1], kept[2]});
}

void WriteConditional(RunContext& run, const std::string& p, const std::string& q,
                      const std::string& u, const std::string& v) {
  // An edge whose ends have the same text has no length, as on a ring shrunk to a point, and is
  // not written.
  if (p != q) AddLine(run, "5 24", {&p, &q, &u, &v});
}

// Tells the report, before the first line, about how big the body gets at
// most: a face and two conditional lines a grid cell, each of four points.
void ExpectOutput(RunContext& run, const TorusGrid& g, size_t longestPoint) {
  // Counting m + 1 by n + 1 cells covers the closing edges of an open grid. For m = 48 and n = 16
  // that is 833 cells, or room for 2499 lines.
  const size_t cells = static_cast<size_t>(g.m + 1) * static_cast<size_t>(g.n + 1);
  const size_t line = 4 + 4 * longestPoint + 2;
  run.out.ExpectOutput(run.s.PendingText.size() + 3 * cells * line + 65536);
}

void WriteCellOrder(RunContext& run, const TorusGrid& g, const PointTexts& P) {
  RichTextBoxAdd(run, "");
  RichTextBoxAdd(run, "0 // conditional lines");
  const int lastRing = g.wholeTube ? g.n - 1 : g.n;
  const int lastAngle = g.wholeSweep ? g.m - 1 : g.m;
  for (int i = 0; i <= lastAngle; ++i)
    for (int j = 0; j <= lastRing; ++j) {
      // The loops reach the last angle and ring of an open grid, where no edge leads further;
      // these two tests keep such edges out.
      if (i < g.m) WriteConditional(run, P(i, j), P(i + 1, j), P(i, j + 1), P(i, j - 1));
      if (j < g.n) WriteConditional(run, P(i, j), P(i, j + 1), P(i + 1, j), P(i - 1, j));
    }
}

void WriteMixedOrder(RunContext& run, const TorusGrid& g, const PointTexts& P) {
  const bool ccw = IsCcwWinding(run);
  for (int i = 0; i < g.m; ++i) {
    ShowProgress(run, ProgressBar::Inner, i, g.m);
    for (int k = 0; k < g.n; ++k) {
      // Both branches start at the same corner and walk the cell in opposite directions.
      if (ccw)
        WriteFace(run, P(i, k + 1), P(i + 1, k + 1), P(i + 1, k), P(i, k));
      else
        WriteFace(run, P(i, k + 1), P(i, k), P(i + 1, k), P(i + 1, k + 1));
    }
  }
  RichTextBoxAdd(run, "");
  RichTextBoxAdd(run, "0 // conditional edges");
  // Ring n of a whole tube repeats ring 0, so n = 16 stops at 15, while an open tube with n = 4
  // writes rings 0 to 4.
  const int lastRing = g.wholeTube ? g.n - 1 : g.n;
  for (int i = 0; i < g.m; ++i)
    for (int k = 0; k <= lastRing; ++k)
      WriteConditional(run, P(i, k), P(i + 1, k), P(i, k - 1), P(i, k + 1));
  RichTextBoxAdd(run, "");
  const int lastAngle = g.wholeSweep ? g.m - 1 : g.m;
  for (int i = 0; i <= lastAngle; ++i)
    for (int k = 0; k < g.n; ++k)
      WriteConditional(run, P(i, k), P(i, k + 1), P(i - 1, k), P(i + 1, k));
  ShowProgress(run, ProgressBar::Inner, g.m, g.m);
}

}  // namespace

void WriteTorusGrid(RunContext& run, const TorusGrid& g) {
  const PointTexts P(run, g);
  ExpectOutput(run, g, P.Longest());
  if (g.layout == TorusLayout::Mixed) return WriteMixedOrder(run, g, P);
  const bool ccw = IsCcwWinding(run);
  for (int i = 0; i < g.m; ++i) {
    ShowProgress(run, ProgressBar::Inner, i, g.m);
    for (int j = 0; j < g.n; ++j) {
      if (ccw)
        WriteFace(run, P(i, j), P(i + 1, j), P(i + 1, j + 1), P(i, j + 1));
      else
        WriteFace(run, P(i, j), P(i, j + 1), P(i + 1, j + 1), P(i + 1, j));
    }
  }
  if (g.layout == TorusLayout::ByCell) {
    WriteCellOrder(run, g, P);
    ShowProgress(run, ProgressBar::Inner, g.m, g.m);
    return;
  }
  // Along the sweep: every ring of the tube, the wrapped last one excepted.
  const int lastRing = g.wholeTube ? g.n - 1 : g.n;
  for (int i = 0; i < g.m; ++i)
    for (int j = 0; j <= lastRing; ++j)
      WriteConditional(run, P(i, j), P(i + 1, j), P(i, j + 1), P(i, j - 1));
  // Along the tube: every sweep angle, the wrapped last one excepted.
  const int lastAngle = g.wholeSweep ? g.m - 1 : g.m;
  for (int i = 0; i <= lastAngle; ++i)
    for (int j = 0; j < g.n; ++j) {
      // The control points must neighbour the edge's first point, so starting at j + 1 moves them
      // to j + 1 as well.
      if (g.tubeControlsAtSecond)
        WriteConditional(run, P(i, j + 1), P(i, j), P(i - 1, j + 1), P(i + 1, j + 1));
      else
        WriteConditional(run, P(i, j), P(i, j + 1), P(i + 1, j), P(i - 1, j));
    }
  // The loop above reported at most m - 1, so this brings the bar to its end.
  ShowProgress(run, ProgressBar::Inner, g.m, g.m);
}

}  // namespace quillon
