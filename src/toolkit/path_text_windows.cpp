#include "toolkit/path_text.h"

#include "toolkit/windows_support.h"

namespace quillon {

std::filesystem::path PathOf(std::string_view name) { return std::filesystem::path(WideText(name)); }
std::string NameOf(const std::filesystem::path& path) { return Utf8Text(path.wstring()); }

}  // namespace quillon
