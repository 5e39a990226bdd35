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

// A file's name as compared with another name of it: on Windows "\" and "/"
// both separate folders (a folder's files are found as "dir\a.dat", the
// same file given as "dir/a.dat"); elsewhere the name as it is.
std::string ComparedName(std::string_view name);

}  // namespace quillon
