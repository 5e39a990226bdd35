#include "gui/line_colours.h"

namespace quillon::gui {

std::optional<QColor> LineTypeColour(std::string_view line, bool darkBackground) {
  const int type = LineType(line);
  if (type < 0) return std::nullopt;
  return QColor::fromRgb(LineTypeRgb(type, darkBackground));
}

bool IsDark(const QColor& background) { return background.lightnessF() < 0.5; }

}  // namespace quillon::gui
