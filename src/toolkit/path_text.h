// File names are UTF-8 text throughout this program. std::filesystem reads a
// narrow name in the system's own encoding (on Windows not UTF-8), so names
// become paths, and paths names, only through these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

std::filesystem::path PathOf(std::string_view name);
std::string NameOf(const std::filesystem::path& path);

}  // namespace quillon
