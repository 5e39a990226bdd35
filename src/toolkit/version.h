// Quillon's version, set once in CMakeLists.txt's project() and shared by
// every program's --version, the manual pages and the package.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// "0.3.0"
std::string_view QuillonVersion();

// What --version prints, without the line break: "<program> <version>".
std::string VersionText(std::string_view program);

}  // namespace quillon
