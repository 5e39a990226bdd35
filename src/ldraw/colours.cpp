#include "ldraw/colours.h"

#include <charconv>
#include <vector>

#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

struct StandardColour {
  int code;
  Rgba face, edge;
};

// The solid and the commonest transparent colours of the LDraw standard.
constexpr StandardColour kStandard[] = {
    {0, 0x1B2A34FF, 0x808080FF},   {1, 0x1E5AA8FF, 0x333333FF},   {2, 0x00852BFF, 0x333333FF},
    {3, 0x069D9FFF, 0x333333FF},   {4, 0xB40000FF, 0x333333FF},   {5, 0xD3359DFF, 0x333333FF},
    {6, 0x543324FF, 0x1E1E1EFF},   {7, 0x8A928DFF, 0x333333FF},   {8, 0x545955FF, 0x333333FF},
    {9, 0x97CBD9FF, 0x333333FF},   {10, 0x58AB41FF, 0x333333FF},  {11, 0x00AAA4FF, 0x333333FF},
    {12, 0xF06D61FF, 0x333333FF},  {13, 0xF6A9BBFF, 0x333333FF},  {14, 0xFAC80AFF, 0x333333FF},
    {15, 0xF4F4F4FF, 0x333333FF},  {17, 0xADD9A8FF, 0x333333FF},  {18, 0xFFD67FFF, 0x333333FF},
    {19, 0xD7BA8CFF, 0x333333FF},  {20, 0xAFBED6FF, 0x333333FF},  {22, 0x671F81FF, 0x333333FF},
    {23, 0x0E3E9AFF, 0x333333FF},  {25, 0xD67923FF, 0x333333FF},  {26, 0x901F76FF, 0x333333FF},
    {27, 0xA5CA18FF, 0x333333FF},  {28, 0x897D62FF, 0x333333FF},  {29, 0xFF9ECDFF, 0x333333FF},
    {70, 0x5F3109FF, 0x333333FF},  {71, 0x969696FF, 0x333333FF},  {72, 0x646464FF, 0x333333FF},
    {73, 0x7396C8FF, 0x333333FF},  {74, 0x7DC291FF, 0x333333FF},  {77, 0xFECCCFFF, 0x333333FF},
    {78, 0xFF9E6FFF, 0x333333FF},  {84, 0xAA7D55FF, 0x333333FF},  {85, 0x441A91FF, 0x333333FF},
    {86, 0x7B5D41FF, 0x333333FF},  {92, 0xBB805AFF, 0x333333FF},  {272, 0x19325AFF, 0x333333FF},
    {288, 0x00451AFF, 0x333333FF}, {308, 0x352100FF, 0x595959FF}, {320, 0x720012FF, 0x333333FF},
    {321, 0x469BC3FF, 0x333333FF}, {322, 0x68C3E2FF, 0x333333FF}, {323, 0xD3F2EAFF, 0x333333FF},
    {326, 0xE2F99AFF, 0x333333FF}, {378, 0x708E7CFF, 0x333333FF}, {484, 0x91501CFF, 0x333333FF},
    {33, 0x0020A080, 0x000064FF},  {34, 0x06642180, 0x001E00FF},  {36, 0xC9170680, 0x880000FF},
    {37, 0xDF669580, 0x9A2A66FF},  {38, 0xFF800D80, 0xBD2400FF},  {40, 0x635F5280, 0x171316FF},
    {41, 0x559AB780, 0x196973FF},  {42, 0xC0FF0080, 0x84C300FF},  {43, 0xAEE9EF80, 0x72B3B0FF},
    {45, 0xDF669580, 0x9A2A66FF},  {46, 0xF5CD2F80, 0x8E7400FF},  {47, 0xFCFCFC80, 0xC3C3C3FF},
    {52, 0xA5A5CB80, 0x280025FF},  {57, 0xF08F1C80, 0xA45C28FF},
};

std::optional<Rgba> HexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, v, 16);
  if (ec != std::errc() || ptr != text.data() + 7) return std::nullopt;
  return (v << 8) | 0xFF;
}

// One `0 !COLOUR name CODE n VALUE #rrggbb EDGE #rrggbb [ALPHA a] ...` line.
std::optional<std::pair<int, ColourEntry>> ColourLine(std::string_view line) {
  const std::vector<std::string_view> f = SplitFields(line);
  if (f.size() < 3 || f[0] != "0" || f[1] != "!COLOUR") return std::nullopt;
  std::optional<int> code;
  std::optional<Rgba> face, edge;
  int alpha = 255;
  for (size_t i = 2; i + 1 < f.size(); ++i) {
    if (f[i] == "CODE") code = WholeField(f[i + 1]);
    if (f[i] == "VALUE") face = HexColour(f[i + 1]);
    if (f[i] == "EDGE") edge = HexColour(f[i + 1]);
    if (f[i] == "ALPHA") alpha = WholeField(f[i + 1]).value_or(255);
  }
  if (!code || !face) return std::nullopt;
  // An edge given as a colour code (older files) falls back to dark grey.
  const Rgba faceRgba = (*face & 0xFFFFFF00u) | static_cast<Rgba>(alpha & 0xFF);
  return std::make_pair(*code, ColourEntry{faceRgba, edge.value_or(0x333333FF)});
}

}  // namespace

ColourTable::ColourTable() {
  for (const StandardColour& c : kStandard) entries_[c.code] = {c.face, c.edge};
}

bool ColourTable::LoadLdConfig(std::string_view text) {
  std::unordered_map<int64_t, ColourEntry> loaded;
  ForEachLine(text, [&](std::string_view line, int) {
    if (auto colour = ColourLine(line)) loaded[colour->first] = colour->second;
  });
  if (loaded.empty()) return false;
  entries_ = std::move(loaded);
  return true;
}

std::optional<ColourEntry> ColourTable::Find(int64_t code) const {
  // Direct colours: 0x2RRGGBB, the edge black.
  if (code >= 0x2000000 && code <= 0x2FFFFFF)
    return ColourEntry{(static_cast<Rgba>(code & 0xFFFFFF) << 8) | 0xFF, 0x000000FF};
  auto it = entries_.find(code);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quillon::ldraw
