// Reference lines for conditional lines: after every conditional line of a
// file's text, an ordinary red line between its two control points, so that
// the control points show in a viewer.
#pragma once

#include <optional>
#include <string>

namespace quillon {

// The text with a reference line after every conditional line; nothing when
// it has no conditional line to follow.
std::optional<std::string> WithCLinesRef(const std::string& text);

// The reference line (with its CR LF) of one conditional line.
std::string MakeCLineRef(const std::string& conditionalLine);

}  // namespace quillon
