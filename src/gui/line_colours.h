// The colours of the LDraw line types in the output box, as Qt colours (the
// palette: window/line_types.h).
#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "window/line_types.h"

namespace quillon::gui {

// The colour of a line by its type, none for a line of no type (empty, or
// not starting with a type number).
std::optional<QColor> LineTypeColour(std::string_view line, bool darkBackground);

bool IsDark(const QColor& background);

}  // namespace quillon::gui
