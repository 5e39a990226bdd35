// Writing a file so that it is either complete or not there at all: the text
// goes to a temporary file in the same folder, which then replaces the file.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Writes `content` to `path`. A file it replaces keeps its permissions; a new
// file gets the usual ones. On failure `error` says why and nothing changes.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// A name with no folder part that names a file in a folder ("." and ".."
// and names with slashes do not).
bool IsPlainFileName(const std::string& name);

}  // namespace quillon
