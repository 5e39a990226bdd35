/*
 * Looks a view's name up in a small fixed table by exact, case-sensitive match, so "top" gives
 * ViewPreset::Top while "Top" and an empty name give nothing.
 */
#include "viewing/view_preset.h"

#include <utility>

namespace quillon::viewer {

std::optional<ViewPreset> ViewPresetNamed(std::string_view name) {
  constexpr std::pair<std::string_view, ViewPreset> kNames[] = {
      {"iso", ViewPreset::Iso},     {"top", ViewPreset::Top},   {"bottom", ViewPreset::Bottom},
      {"front", ViewPreset::Front}, {"back", ViewPreset::Back}, {"left", ViewPreset::Left},
      {"right", ViewPreset::Right}};
  for (const auto& [text, preset] : kNames)
    if (text == name) return preset;
  return std::nullopt;
}

}  // namespace quillon::viewer
