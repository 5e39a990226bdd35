// An earlier run's JSON report, whose findings a later run does not report
// again: a library's maintainers see only what is new.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "checker/check_output.h"

namespace quillon::checker {

class Baseline {
 public:
  // Reads the report at `path` (as --format json writes it); nothing, with
  // `error` set, when it cannot be read or is not such a report.
  static std::optional<Baseline> Read(const std::string& path, std::string& error);

  // Removes from `results` and `run` each finding the baseline holds (the
  // same file, however named, code and message, as many times as it holds
  // it).
  void Remove(std::vector<FileResult>& results, RunFindings& run) const;

 private:
  using Key = std::tuple<std::string, std::string, std::string>;  // file's key, code, message
  std::map<Key, size_t> known_;
};

}  // namespace quillon::checker
