#include "preview/origin_marker_files.h"

#include <filesystem>

#include "primitives/origin_markers.h"
#include "toolkit/atomic_file.h"

namespace quillon {

void WriteMissingMarkerFiles(const std::string& folder) {
  for (auto [name, text] :
       {std::pair{kZeroBaseName, kZeroBaseText}, std::pair{kPointName, kPointText}}) {
    const std::string path = folder + "/" + name;
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
      continue;
    std::string error;
    WriteFileAtomically(path, text, error);
  }
}

}  // namespace quillon
