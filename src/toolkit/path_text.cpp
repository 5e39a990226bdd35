#include "toolkit/path_text.h"

namespace quillon {

std::filesystem::path PathOf(std::string_view name) { return std::filesystem::path(name); }
std::string NameOf(const std::filesystem::path& path) { return path.string(); }
std::string FileNameKey(std::string_view name) { return std::string(name); }

}  // namespace quillon
