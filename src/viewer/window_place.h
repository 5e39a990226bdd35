// Where a window opens on a screen (viewing/window_area.h), in Qt's
// rectangles and screens.
#pragma once

#include <QRect>

#include "viewing/window_area.h"

namespace quillon::viewer {

// `inner` (a window's inner place) moved and shrunk, as little as may be, so
// that it and its frame lie within `available`.
QRect WithinArea(QRect inner, const QRect& available);

// An inner place of `size` beside `frame` (Quillon's outer frame): to its
// right, else to its left, else over its right part; level with its top;
// within `available`.
QRect BesideFrame(const QRect& frame, QSize size, const QRect& available);

// The available area of the screen that holds `point`, else of the first.
QRect AvailableAreaAt(QPoint point);

Area AreaOf(const QRect& r);
QRect RectOf(const Area& a);

}  // namespace quillon::viewer
