// The views a model is seen from, by the names the command line and the
// View menu give them.
#pragma once

#include <optional>
#include <string_view>

namespace quillon::viewer {

enum class ViewPreset { Iso, Top, Bottom, Front, Back, Left, Right };

std::optional<ViewPreset> ViewPresetNamed(std::string_view name);

}  // namespace quillon::viewer
