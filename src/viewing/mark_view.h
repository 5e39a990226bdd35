// How the view frames a finding's mark: its box, the room around it, and
// the corners numbered when zoomed in on it.
#pragma once

#include <vector>

#include "ldraw/diagnostic_marks.h"
#include "ldraw/mesh.h"

namespace quillon::viewer {

ldraw::Bounds MarkBounds(const ldraw::Mark& mark);
// The corners of a face's outline or a line's two ends, in their line's
// order; none for the box of a reference.
std::vector<ldraw::Vec3> MarkCorners(const ldraw::Mark& mark);
// The mark's box grown on each side by a quarter of its size, so that what
// is around it shows too, and at least a hundredth of the model's size.
ldraw::Bounds AroundMark(const ldraw::Mark& mark, const ldraw::Bounds& model);

}  // namespace quillon::viewer
