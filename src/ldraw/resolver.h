// Finding the file a reference names, in the order LDraw programs use: the
// folder of the file that references it, then the library (p/, parts/,
// models/), then the primitives Quillon can write itself, then the files
// built into it (the origin markers). Names match without regard to case,
// with \ or /.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillon::ldraw {

// The hook for primitives Quillon writes: the whole file text for a
// reference name such as 48\1-4cyli.dat, or nothing when Quillon does not
// write a file of that name. `BuiltIn` answers the files Quillon holds that
// are no primitive of the library (its origin markers): found last, never
// reported as generated nor compared with a file of their name.
class GeneratedPrimitives {
 public:
  virtual ~GeneratedPrimitives() = default;
  virtual std::optional<std::string> Generate(std::string_view name) = 0;
  virtual std::optional<std::string> BuiltIn(std::string_view) { return std::nullopt; }
};

struct FoundFile {
  std::string key;   // identifies the file: its path, "<generated>\\name" or "<built-in>\\name"
  std::string path;  // empty for files made in memory
  std::string text;  // only for files made in memory
  bool generated = false;
};

class Resolver {
 public:
  // `libraries`: LDraw library folders, searched in order.
  explicit Resolver(std::vector<std::string> libraries = {},
                    GeneratedPrimitives* generated = nullptr);

  // `folder`: the folder of the file that holds the reference.
  std::optional<FoundFile> Find(std::string_view name, const std::string& folder);
  // The canonical path of the file on disk that Find would give, without
  // making a file in memory; nothing when none is there.
  std::optional<std::string> FindOnDisk(std::string_view name, const std::string& folder);

  const std::vector<std::string>& Libraries() const { return libraries_; }

 private:
  // The file `name` names below `folder` (and its subfolder `sub`, when given).
  std::optional<std::string> FindBelow(const std::string& folder, const char* sub,
                                       std::string_view name);
  const std::map<std::string, std::string>& Listing(const std::string& folder);

  std::vector<std::string> libraries_;
  GeneratedPrimitives* generated_;
  // The canonical path of a path found, made once (a walk of its links).
  const std::string& Canonical(const std::string& path);

  // Lower-case name -> name on disk, by folder.
  std::map<std::string, std::map<std::string, std::string>> listings_;
  std::unordered_map<std::string, std::string> canonical_;
};

// The path with its links and dots resolved as far as it exists, or the
// path as it is when that fails (a loop of links, a link into /proc).
// Never throws but for running out of memory (the error_code forms of
// std::filesystem are noexcept and would end the program then).
std::string CanonicalPath(const std::string& path);

// A reference name in our canonical form: lower case, \ as separator.
std::string CanonicalName(std::string_view name);

}  // namespace quillon::ldraw
