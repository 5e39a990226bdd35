// LDraw colour codes: a built-in table of the standard colours, replaced by
// an LDConfig.ldr when a library has one, plus the direct colours 0x2RRGGBB.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace quillon::ldraw {

// 0xRRGGBBAA.
using Rgba = uint32_t;

inline constexpr int kMainColour = 16;
inline constexpr int kEdgeColour = 24;

struct ColourEntry {
  Rgba face = 0;
  Rgba edge = 0;
};

class ColourTable {
 public:
  // The standard colours.
  ColourTable();

  // Replaces the table with the `0 !COLOUR` lines of an LDConfig.ldr text.
  // A text with no colour line leaves the table as it was; returns whether
  // it was replaced.
  bool LoadLdConfig(std::string_view text);

  // A code of the table or a direct colour; nothing for an unknown code.
  std::optional<ColourEntry> Find(int64_t code) const;
  size_t Size() const { return entries_.size(); }

 private:
  std::unordered_map<int64_t, ColourEntry> entries_;
};

}  // namespace quillon::ldraw
