// The way back from a file name to the descriptions that write it.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "generation/names/file_names.h"
#include "generation/names/naming_pieces.h"
#include "generation/names/older_names.h"
#include "generation/names/primitive_naming.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"
#include "generation/types/run_entries.h"
#include "generation/types/run_refusal.h"

namespace quillon {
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
    if (c == '.')
      ++points;
    else if (c < '0' || c > '9')
      return false;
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

// [tr] NN [ioq] DDDD .dat, or under the library's conventions r NN [ioq]
// DDDDD .dat for a ratio of 10 and more.
std::vector<PrimitiveInputs> Torus(std::string_view base, int divisions) {
  const bool wide = base.size() == 13 && base[0] == 'r';
  if ((base.size() != 12 && !wide) || base.substr(base.size() - 4) != ".dat") return {};
  const char letter = base[0], kind = base[3];
  const std::optional<int> steps = Digits(base.substr(1, 2));
  const std::optional<int> ratio = Digits(base.substr(4, base.size() - 8));
  if ((letter != 't' && letter != 'r') || !steps || !ratio) return {};
  const std::string_view kinds = "ioq";
  if (kinds.find(kind) == std::string_view::npos) return {};
  // The name keeps the last two digits of the step count, larger counts
  // first (t60 of 360 divisions: the whole circle); under the library's
  // conventions a fraction 1/NN is named by NN (t04 a quarter in any folder,
  // t01 the whole circle).
  std::vector<int> counts;
  for (int count = *steps + (divisions - *steps) / 100 * 100; count >= 1; count -= 100)
    if (count <= divisions) counts.push_back(count);
  if (*steps > 0 && divisions % *steps == 0 &&
      std::find(counts.begin(), counts.end(), divisions / *steps) == counts.end())
    counts.push_back(divisions / *steps);
  const std::string digits(base.substr(4, base.size() - 8));
  std::vector<PrimitiveInputs> candidates;
  for (int count : counts) {
    PrimitiveInputs in;
    in.type = "torus";
    in.segments = (count * 4) % divisions == 0 && (divisions == 16 || divisions == 48)
                      ? std::to_string(count * 4 / divisions) + "-4"
                      : std::to_string(count);
    const size_t whole = digits.size() - 3;  // an r ratio's digits before the point
    in.ratio = letter == 't' ? "0." + digits : digits.substr(0, whole) + "." + digits.substr(whole);
    in.torusKind = kind == 'i' ? "inside" : kind == 'o' ? "outside" : "tube";
    candidates.push_back(std::move(in));
  }
  return candidates;
}

// Mixed-Mode Torus, 48\ only: [tr] m NN [ioq] DDDD .dat, NN the sweep as 1/NN.
std::vector<PrimitiveInputs> MixedTorus(std::string_view base, int divisions) {
  if (divisions != 48 || base.size() != 13 || base[1] != 'm') return {};
  std::string plain(base.substr(0, 1));
  plain.append(base.substr(2));
  std::vector<PrimitiveInputs> candidates = Torus(plain, divisions);
  const std::optional<int> n = Digits(base.substr(2, 2));
  if (candidates.empty() || !n || *n < 1 || divisions % *n != 0) return {};
  PrimitiveInputs in = candidates.front();
  const int count = divisions / *n;
  in.type = FindPrimitiveType(kTorusMixed)->commandName;
  in.segments = (count * 4) % divisions == 0 ? std::to_string(count * 4 / divisions) + "-4"
                                             : std::to_string(count);
  return {in};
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
    if (type.usesTorusInputs) continue;  // named by its ratio instead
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

int Whole(const std::string& text) {
  int v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// major x ratio as decimal text without trailing zeros: a torus named by its
// ratio is made with the start-up major radius (a whole number).
std::string TubeText(const std::string& major, const std::string& ratio) {
  const size_t point = ratio.find('.');
  const std::string digits = ratio.substr(0, point) + ratio.substr(point + 1);
  const size_t decimals = ratio.size() - point - 1;
  std::string product = std::to_string(static_cast<long long>(Whole(digits)) * Whole(major));
  if (product.size() <= decimals) product.insert(0, decimals + 1 - product.size(), '0');
  product.insert(product.size() - decimals, ".");
  while (product.back() == '0') product.pop_back();
  if (product.back() == '.') product.pop_back();
  return product;
}

// The panel's inputs as the controls would hold them once set to `in`.
PrimitiveDescription DescriptionFor(const PrimitiveInputs& in, bool reduce, bool conventions,
                                    const std::string& author) {
  const std::string decimalSymbol = ".";
  PrimitiveDescription r;
  const PrimitiveType& type = *FindPrimitiveType(in.type);
  r.type = type.index;
  r.marks.libraryConventions = conventions;
  r.winding = WindingOfEntry(DefaultWinding(type, conventions));  // as choosing the type proposes
  r.author = author;
  r.divisions = static_cast<Count16>(Whole(in.divisions));
  r.divisionsEntry = r.divisions == 16 ? 0 : r.divisions == 48 ? 1 : kCustomDivisionsEntry;
  r.divisionsText = IntText(r.divisions);
  if (in.segments.size() == 3 && in.segments[1] == '-') {
    r.segmentsEntry = in.segments[0] - '1';
    r.segmentFraction = (r.segmentsEntry + 1) / 4.0;
    r.segmentsText = IntText(static_cast<long long>(RoundWhole(r.segmentFraction * r.divisions)));
    r.fractionText = NumberText(r.segmentFraction, decimalSymbol);
  } else {
    const int count = Whole(in.segments);
    r.segmentsEntry = kCustomSegmentsEntry;
    r.segmentFraction = RoundHalfEven(static_cast<double>(count) / r.divisions, 4);
    r.segmentsText = IntText(count);
    r.fractionText = NumberText(r.segmentFraction, decimalSymbol);
    if (r.fractionText.find('.') == std::string::npos) r.fractionText += ".0";
    r.customFractionText = r.fractionText;
  }
  if (!in.size.empty()) r.sizeText = in.size;
  if (!in.majorRadius.empty()) {
    r.majorRadiusText = in.majorRadius;
    r.tubeRadiusText = in.tubeRadius;
  } else if (type.usesTorusInputs) {
    r.tubeRadiusText = TubeText(r.majorRadiusText, in.ratio);
    r.torusKind = in.torusKind == "inside" ? 0 : in.torusKind == "outside" ? 1 : 2;
    r.sizeText = TorusSizeText(r.majorRadiusText, r.tubeRadiusText, decimalSymbol);
  }
  (reduce ? r.marks.autoReduce : r.marks.noReduce) = true;
  return r;
}

// The largest size the panel gives: the bar's 100, or typed up to 999 for
// rings and cones under the library's conventions.
bool SizeInRange(const PrimitiveInputs& in, bool conventions) {
  if (in.size.empty()) return true;
  const bool large = conventions && (in.type == "ring" || in.type == "cone");
  return RoundWhole(ReadNumber(in.size, ".").value_or(0)) <= (large ? 999 : 100);
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::vector<PrimitiveInputs> PrimitiveInputsFor(std::string_view name) {
  int divisions = 16;
  const size_t slash = name.rfind('\\');
  if (slash != std::string_view::npos) {
    const std::optional<int> folder = Digits(name.substr(0, slash));
    if (!folder || *folder < 4 || *folder > 360) return {};
    divisions = *folder;
  }
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::vector<PrimitiveInputs> candidates;
  if (base.size() == 12 && (base[0] == 't' || base[0] == 'r'))
    candidates = Torus(base, divisions);
  else if (base.size() == 13 && (base[0] == 't' || base[0] == 'r'))
    candidates = base[1] == 'm' ? MixedTorus(base, divisions) : Torus(base, divisions);
  else if (std::optional<PrimitiveInputs> joint = CylinderJointInputs(base)) {
    if (slash == std::string_view::npos)
      candidates.push_back(std::move(*joint));  // 16 divisions only
  } else if (std::optional<PrimitiveInputs> round = Round(base, divisions))
    candidates.push_back(std::move(*round));
  for (PrimitiveInputs& in : candidates) {
    in.divisions = std::to_string(divisions);
    in.fileName = std::string(base);
  }
  return candidates;
}

std::vector<NamedDescription> DescriptionsForName(std::string_view name, bool conventions,
                                                  const std::string& author) {
  const std::vector<PrimitiveInputs> candidates = PrimitiveInputsFor(name);
  std::vector<NamedDescription> descriptions;
  for (bool named : {conventions, !conventions})
    for (const PrimitiveInputs& in : candidates)
      for (bool reduce : {true, false}) {
        if (!SizeInRange(in, named)) continue;
        PrimitiveDescription description = DescriptionFor(in, reduce, named, author);
        RunSettings settings = SettingsFor(description);
        descriptions.push_back({std::move(description), std::move(settings), in.fileName});
      }
  return descriptions;
}

bool NamesFile(const NamedDescription& named) {
  if (RunRefusal(named.description)) return false;
  try {
    const PrimitiveDescription atRun =
        DescriptionAtRunEntries(named.description, named.settings.decimalSymbol);
    NoReduction questions;
    return SameName(NamePrimitive(atRun, named.settings, questions).fileName, named.fileName);
  } catch (const std::exception&) {
    return false;  // a text the name needs is not a number
  }
}

std::string CanonicalPrimitiveName(std::string_view typed) {
  const size_t first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
  std::string name;
  for (const char c : typed)
    name += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.ends_with(".dat")) name += ".dat";
  return name;
}

std::optional<NamedDescription> DescriptionOfName(std::string_view name, bool conventions,
                                                  const std::string& author, bool olderNames) {
  const std::string canonical = CanonicalPrimitiveName(name);
  for (NamedDescription& named : DescriptionsForName(canonical, conventions, author))
    if (named.description.marks.libraryConventions == conventions && NamesFile(named)) return named;
  const std::optional<OlderNameReading> older =
      olderNames ? ReadOlderName(canonical) : std::nullopt;
  if (!older) return std::nullopt;
  std::optional<NamedDescription> named = DescriptionOfName(older->target, conventions, author);
  if (named) {
    named->description.olderName = older->older;
    named->fileName = older->older.fileName;
  }
  return named;
}

RunSettings SettingsFor(const PrimitiveDescription& description) {
  RunSettings settings;
  settings.nameStems = BaseStems();
  if (FindPrimitiveType(description.type)->sizeStems)
    UpdateSizeStems(settings.nameStems, description.sizeText, settings.decimalSymbol);
  return settings;
}

}  // namespace quillon
