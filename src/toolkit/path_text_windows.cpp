#include "toolkit/path_text.h"

#include <algorithm>

#include "toolkit/windows_support.h"

namespace quillon {

std::filesystem::path PathOf(std::string_view name) { return std::filesystem::path(WideText(name)); }
std::string NameOf(const std::filesystem::path& path) { return Utf8Text(path.wstring()); }

std::string ComparedName(std::string_view name) {
  std::string compared(name);
  std::replace(compared.begin(), compared.end(), '\\', '/');
  return compared;
}

}  // namespace quillon
