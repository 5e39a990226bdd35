// Where the viewer's window opens, in any window system's screen
// coordinates: within a screen's available area (whatever the scale), where
// it was last closed, else beside Quillon's window where there is room, on
// the screen that holds it.
#pragma once

#include <functional>

namespace quillon::viewer {

// A rectangle of pixels: `left` and `top` the first column and row inside it.
struct Area {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width - 1; }
  int Bottom() const { return top + height - 1; }
  friend bool operator==(const Area&, const Area&) = default;
};

// Room kept around a window's inner place for the window system's frame.
inline constexpr int kFrameAllowanceX = 16, kFrameAllowanceY = 40;
inline constexpr int kGapBeside = 16;  // pixels between Quillon's window and the viewer
inline constexpr int kViewerWidth = 1100, kViewerHeight = 700;  // the first window's inner size

// `inner` (a window's inner place) moved and shrunk, as little as may be, so
// that it and its frame lie within `available`.
Area FitWithin(Area inner, const Area& available);

// An inner place `width` x `height` beside `frame` (Quillon's outer frame):
// to its right, else to its left, else over its right part; level with its
// top; within `available`.
Area PlaceBeside(const Area& frame, int width, int height, const Area& available);

// The viewer's inner place when it opens, from the places kept in the
// settings and Quillon's frame (when Quillon started it); `availableAt`
// gives the available area of the screen that holds a point. `moved` false:
// only the size is the viewer's, the window system places it.
struct OpeningPlace {
  Area place;
  bool moved = true;
};
OpeningPlace ViewerOpeningPlace(const std::function<Area(int x, int y)>& availableAt);

}  // namespace quillon::viewer
