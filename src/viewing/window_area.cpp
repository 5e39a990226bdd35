/*
 * Works out where the viewer's window opens. ViewerOpeningPlace takes the first place it has, in
 * order: the viewer's own, one beside Quillon's frame, the stored one, then the default size. Each
 * result passes through FitWithin, which keeps the inner place and its frame allowance inside the
 * available area.
 */
#include "viewing/window_area.h"

#include <algorithm>
#include <cstdint>

#include "viewing/viewer_settings.h"

namespace quillon::viewer {
namespace {

// The middle pixel, as the window systems' rectangles give it.
void Centre(const Area& a, int& x, int& y) {
  // Summed in 64 bits, since two large coordinates could overflow an int.
  x = static_cast<int>((int64_t{a.left} + a.Right()) / 2);
  y = static_cast<int>((int64_t{a.top} + a.Bottom()) / 2);
}

Area Place(const ViewerPlace& p) {
  return {p.left, p.top, p.width > 0 ? p.width : kViewerWidth,
          p.height > 0 ? p.height : kViewerHeight};
}

}  // namespace

Area FitWithin(Area inner, const Area& available) {
  inner.width = std::min(inner.width, std::max(available.width - kFrameAllowanceX, 1));
  inner.height = std::min(inner.height, std::max(available.height - kFrameAllowanceY, 1));
  // The size is settled first because the upper bound depends on it: 1100 wide on a screen of
  // columns 0 to 1919 gives a left of at most 1920 - 16 - 1100 = 804.
  inner.left = std::clamp(inner.left, available.left,
                          available.Right() + 1 - kFrameAllowanceX - inner.width);
  inner.top = std::clamp(inner.top, available.top,
                         available.Bottom() + 1 - kFrameAllowanceY - inner.height);
  return inner;
}

Area PlaceBeside(const Area& frame, int width, int height, const Area& available) {
  const Area fitted = FitWithin({0, 0, width, height}, available);
  const int outer = fitted.width + kFrameAllowanceX;
  int left = frame.Right() + 1 + kGapBeside;
  // With Quillon at columns 0 to 799 of that screen, the right side would need 816 + 1116 = 1932
  // columns and the left side starts below 0, so the window ends up at 804, over the frame.
  if (left + outer > available.Right() + 1) {
    const int onLeft = frame.left - kGapBeside - outer;
    left = onLeft >= available.left ? onLeft : available.Right() + 1 - outer;
  }
  return FitWithin({left, frame.top, fitted.width, fitted.height}, available);
}

OpeningPlace ViewerOpeningPlace(const std::function<Area(int x, int y)>& availableAt) {
  int x, y;
  if (const std::optional<ViewerPlace> own = OwnViewerPlace()) {
    Centre(Place(*own), x, y);
    return {FitWithin(Place(*own), availableAt(x, y))};
  }
  if (const std::optional<ViewerPlace> frame = QuillonWindowFrame()) {
    Centre(Place(*frame), x, y);
    return {PlaceBeside(Place(*frame), kViewerWidth, kViewerHeight, availableAt(x, y))};
  }
  if (const std::optional<ViewerPlace> beside = StoredViewerPlace())
    return {FitWithin(Place(*beside), availableAt(beside->left, beside->top))};
  return {FitWithin({0, 0, kViewerWidth, kViewerHeight}, availableAt(0, 0)), false};
}

}  // namespace quillon::viewer
