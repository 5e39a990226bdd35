// Writing an output file so that it is either complete or not there at all.
#pragma once

#include <string>

namespace quillon::cli {

// Writes `content` to `path` through a temporary file in the same folder
// that then replaces it. On failure `error` says why and nothing is replaced.
bool WriteFileSafely(const std::string& path, const std::string& content, std::string& error);

// A name with no folder part that names a file in a folder ("." and ".."
// and names with slashes do not).
bool IsPlainFileName(const std::string& name);

}  // namespace quillon::cli
