#include "ldraw/primitive_name.h"

#include <charconv>

#include "generation/primitive_types.h"

namespace quillon::ldraw {
namespace {

std::optional<int> Digits(std::string_view s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

bool IsSizeText(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  int points = 0;
  for (char c : s) {
    if (c == '.') ++points;
    else if (c < '0' || c > '9') return false;
  }
  return points <= 1;
}

// The segments input for s-d of a circle in `divisions` parts.
std::optional<std::string> Segments(int s, int d, int divisions) {
  if (d == 4 && s >= 1 && s <= 4 && (divisions == 16 || divisions == 48))
    return std::to_string(s) + "-4";
  if (d <= 0 || s <= 0 || (s * divisions) % d != 0) return std::nullopt;
  const int count = s * divisions / d;
  if (count < 1 || count > divisions) return std::nullopt;
  return std::to_string(count);
}

std::optional<PrimitiveInputs> Torus(std::string_view base, int divisions) {
  // [tr] NN [ioq] DDDD .dat
  if (base.size() != 12 || base.substr(8) != ".dat") return std::nullopt;
  const char letter = base[0], kind = base[3];
  const std::optional<int> steps = Digits(base.substr(1, 2));
  const std::optional<int> ratio = Digits(base.substr(4, 4));
  if ((letter != 't' && letter != 'r') || !steps || !ratio) return std::nullopt;
  const std::string_view kinds = "ioq";
  if (kinds.find(kind) == std::string_view::npos) return std::nullopt;
  // The name keeps the last two digits of the step count: take the largest
  // count that fits the divisions (t60 of 360 divisions: the whole circle).
  int count = *steps;
  while (count + 100 <= divisions) count += 100;
  if (count < 1 || count > divisions) return std::nullopt;
  const std::string digits(base.substr(4, 4));
  PrimitiveInputs in;
  in.type = "torus";
  in.segments = (count * 4) % divisions == 0 && (divisions == 16 || divisions == 48)
                    ? std::to_string(count * 4 / divisions) + "-4"
                    : std::to_string(count);
  in.major = "1";
  in.tube = letter == 't' ? "0." + digits : digits.substr(0, 1) + "." + digits.substr(1);
  in.torusKind = kind == 'i' ? "inside" : kind == 'o' ? "outside" : "tube";
  return in;
}

std::optional<PrimitiveInputs> Round(std::string_view base, int divisions) {
  if (base.size() < 5 || base.substr(base.size() - 4) != ".dat") return std::nullopt;
  base.remove_suffix(4);
  const size_t dash = base.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  size_t end = dash + 1;
  while (end < base.size() && base[end] >= '0' && base[end] <= '9') ++end;
  const std::optional<int> s = Digits(base.substr(0, dash));
  const std::optional<int> d = Digits(base.substr(dash + 1, end - dash - 1));
  if (!s || !d) return std::nullopt;
  const std::string_view rest = base.substr(end);
  for (const PrimitiveType& type : PrimitiveTypes()) {
    if (type.index == kTorus) continue;  // named by its ratio instead
    std::optional<std::string_view> size;
    if (!type.sizeStems) {
      if (rest == type.stem) size = "";
    } else {
      for (std::string_view stem : {type.sizeStems->from10, type.sizeStems->below10})
        if (rest.substr(0, stem.size()) == stem && IsSizeText(rest.substr(stem.size())))
          size = rest.substr(stem.size());
    }
    if (!size) continue;
    const std::optional<std::string> segments = Segments(*s, *d, divisions);
    if (!segments) return std::nullopt;
    PrimitiveInputs in;
    in.type = type.commandName;
    in.segments = *segments;
    in.size = *size;
    return in;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PrimitiveInputs> PrimitiveInputsFor(std::string_view name) {
  int divisions = 16;
  const size_t slash = name.rfind('\\');
  if (slash != std::string_view::npos) {
    const std::optional<int> folder = Digits(name.substr(0, slash));
    if (!folder || *folder < 4 || *folder > 360) return std::nullopt;
    divisions = *folder;
  }
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::optional<PrimitiveInputs> in =
      base.size() == 12 && (base[0] == 't' || base[0] == 'r') ? Torus(base, divisions) : Round(base, divisions);
  if (!in) return std::nullopt;
  in->divisions = std::to_string(divisions);
  in->fileName = std::string(base);
  return in;
}

}  // namespace quillon::ldraw
