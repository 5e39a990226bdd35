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

// A name in the form in which two names of one file are equal, to match
// names given in different ways (a baseline's, a finding's). On Windows "\"
// and "/" are one and letters' case does not count, so "C:/a/B.dat" and
// "c:\a\b.dat" match; elsewhere the name is its own key.
std::string FileNameKey(std::string_view name);

}  // namespace quillon
