// The viewer's View menu and keys, as both front ends offer them: the
// preset views with their shortcuts, the line widths, the modes of the
// conditional lines, and how far one key press turns or moves the model.
#pragma once

#include <utility>

#include "viewing/render_options.h"
#include "viewing/view_preset.h"

namespace quillon::viewer {

struct PresetAction {
  const char* text;
  ViewPreset preset;
  const char* shortcut;
};

inline constexpr PresetAction kPresets[] = {
    {"&Iso", ViewPreset::Iso, "0"},        {"&Top", ViewPreset::Top, "8"},
    {"&Bottom", ViewPreset::Bottom, "2"},  {"&Front", ViewPreset::Front, "5"},
    {"Bac&k", ViewPreset::Back, "Ctrl+5"}, {"&Left", ViewPreset::Left, "4"},
    {"&Right", ViewPreset::Right, "6"}};

inline constexpr float kLineWidths[] = {1.0f, 1.5f, 2.0f, 3.0f};

inline constexpr std::pair<const char*, ConditionalLines> kConditionalLineModes[] = {
    {"&Off", ConditionalLines::Off},
    {"As &Viewers Draw Them", ConditionalLines::Visible},
    {"&All (for Checking)", ConditionalLines::All}};

// Turns and moves of one key press.
inline constexpr float kKeyTurn = 37.5f;  // pixels of a mouse drag: 15 degrees
inline constexpr float kKeyPan = 0.05f;   // of the view's height

// What a wheel step is in the angle a wheel event gives.
inline constexpr float kWheelStep = 120.0f;

}  // namespace quillon::viewer
