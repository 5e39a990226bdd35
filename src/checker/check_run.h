// Checks many files in one process on several threads, sharing the files
// they reference (each read and parsed once) and Quillon's primitives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/check_request.h"
#include "ldraw/report.h"

namespace quillon::checker {

struct FileResult {
  std::string file;
  std::optional<ldraw::Report> report;  // none: the file could not be read
  std::string error;
};

// The results in the order of `files`.
std::vector<FileResult> CheckFiles(const std::vector<std::string>& files,
                                   const std::vector<std::string>& libraries,
                                   const CheckRequest& request);

}  // namespace quillon::checker
