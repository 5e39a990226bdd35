#include "generation/names/older_names.h"

namespace quillon {
namespace {

struct OlderForm {
  std::string_view stem;   // the older stem after the fraction
  std::string_view today;  // the stem that replaced it
  bool sized;              // a size follows the stem
  OlderNameKind kind;
};

// The old ring stem names an alias, a copy of the ring; the others are stubs.
constexpr OlderForm kOlderForms[] = {
    {"rin", "ring", true, OlderNameKind::ObsoleteAlias},
    {"ri", "ring", true, OlderNameKind::MovedStub},
    {"r", "ring", true, OlderNameKind::MovedStub},
    {"co", "con", true, OlderNameKind::MovedStub},
    {"edg", "edge", false, OlderNameKind::MovedStub},
    {"chr", "chrd", false, OlderNameKind::MovedStub},
    {"cyl", "cyli", false, OlderNameKind::MovedStub},
};

bool IsDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "10", "2.5": digits with at most one point inside.
bool IsSize(std::string_view s) {
  const size_t point = s.find('.');
  if (point == std::string_view::npos) return IsDigits(s);
  return IsDigits(s.substr(0, point)) && IsDigits(s.substr(point + 1));
}

// The length of the fraction "s-d" a name starts with; 0 without one.
size_t FractionLength(std::string_view base) {
  const size_t dash = base.find('-');
  if (dash == std::string_view::npos || !IsDigits(base.substr(0, dash))) return 0;
  size_t end = dash + 1;
  while (end < base.size() && base[end] >= '0' && base[end] <= '9') ++end;
  return end > dash + 1 ? end : 0;
}

}  // namespace

std::optional<OlderNameReading> ReadOlderName(std::string_view name) {
  const size_t slash = name.rfind('\\');
  const std::string_view folder = slash == std::string_view::npos ? "" : name.substr(0, slash + 1);
  std::string_view base = name.substr(folder.size());
  if (!base.ends_with(".dat")) return std::nullopt;
  base.remove_suffix(4);
  const std::string older = std::string(base) + ".dat";
  // ring<r>: the whole ring of the days before fractions.
  if (base.starts_with("ring") && IsSize(base.substr(4)))
    return OlderNameReading{std::string(folder) + "4-4" + older, {OlderNameKind::MovedStub, older}};
  const size_t fraction = FractionLength(base);
  if (fraction == 0) return std::nullopt;
  const std::string_view rest = base.substr(fraction);
  for (const OlderForm& form : kOlderForms) {
    if (!rest.starts_with(form.stem)) continue;
    const std::string_view size = rest.substr(form.stem.size());
    if (form.sized ? !IsSize(size) : !size.empty()) continue;
    const std::string target = std::string(folder) + std::string(base.substr(0, fraction)) +
                               std::string(form.today) + std::string(size) + ".dat";
    return OlderNameReading{target, {form.kind, older}};
  }
  return std::nullopt;
}

PrimitiveName UnderOlderName(const PrimitiveName& own, const OlderName& older) {
  PrimitiveName name = own;
  name.fileName = older.fileName;
  if (older.kind == OlderNameKind::ObsoleteAlias) {
    name.title = "0 ~" + own.title.substr(2) + " (Obsolete)";
  } else {
    const std::string target = own.fileName.substr(0, own.fileName.size() - 4);
    name.title = "0 ~Moved to " + own.folder + target;
  }
  return name;
}

std::string MovedStubLine(const PrimitiveName& own) {
  return "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + own.folder + own.fileName;
}

}  // namespace quillon
