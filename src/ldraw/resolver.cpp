#include "ldraw/resolver.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

#include "toolkit/file_access.h"
#include "toolkit/path_text.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return r;
}

// The parts of a reference name between its slashes, one at a time, so
// that a name of any length costs no more than itself.
class NameParts {
 public:
  explicit NameParts(std::string_view name) : name_(name) {}
  // The next part, lower case; false past the last.
  bool Next(std::string& part) {
    while (pos_ < name_.size() && IsSlash(name_[pos_])) ++pos_;
    if (pos_ == name_.size()) return false;
    const size_t start = pos_;
    while (pos_ < name_.size() && !IsSlash(name_[pos_])) ++pos_;
    part = Lower(name_.substr(start, pos_ - start));
    return true;
  }
  bool Empty() const { return name_.find_first_not_of("\\/") == std::string_view::npos; }

 private:
  static bool IsSlash(char c) { return c == '\\' || c == '/'; }
  std::string_view name_;
  size_t pos_ = 0;
};

constexpr const char* kLibraryFolders[] = {"p", "parts", "models"};

}  // namespace

std::string CanonicalPath(const std::string& path) {
  try {
    return NameOf(fs::weakly_canonical(PathOf(path)));
  } catch (const fs::filesystem_error&) {
    return path;
  }
}

std::string CanonicalName(std::string_view name) {
  std::string r = Lower(name);
  std::replace(r.begin(), r.end(), '/', '\\');
  return r;
}

Resolver::Resolver(std::vector<std::string> libraries, GeneratedPrimitives* generated)
    : libraries_(std::move(libraries)), generated_(generated) {}

const std::map<std::string, std::string>& Resolver::Listing(const std::string& folder) {
  auto it = listings_.find(folder);
  if (it != listings_.end()) return it->second;
  std::map<std::string, std::string>& listing = listings_[folder];
  // A folder that cannot be listed holds nothing to find; but memory that
  // ran out says nothing about the folder, and is not kept as its listing.
  std::vector<std::string> names;
  if (ListFolder(folder, names) == ENOMEM) {
    listings_.erase(folder);
    throw std::bad_alloc();
  }
  for (std::string& name : names) listing.emplace(Lower(name), std::move(name));
  return listing;
}

std::optional<std::string> Resolver::FindBelow(const std::string& folder, const char* sub,
                                               std::string_view name) {
  std::string path = folder.empty() ? "." : folder;
  NameParts parts(name);
  std::string part = sub ? sub : "";
  for (bool more = sub || parts.Next(part); more; more = parts.Next(part)) {
    if (part == "..") return std::nullopt;
    const auto& listing = Listing(path);
    auto it = listing.find(part);
    if (it == listing.end()) return std::nullopt;
    path = NameOf(PathOf(path) / PathOf(it->second));
  }
  // Whatever holds the name answers it: a FIFO or a folder there is
  // refused when it is read, not passed over for a file elsewhere.
  return path;
}

const std::string& Resolver::Canonical(const std::string& path) {
  auto [it, added] = canonical_.try_emplace(path);
  if (!added) return it->second;
  // A path that cannot be made canonical (a loop of links, a link into
  // /proc) is kept as found: reading it says why it cannot be read.
  it->second = CanonicalPath(path);
  return it->second;
}

std::optional<std::string> Resolver::FindOnDisk(std::string_view name, const std::string& folder) {
  if (NameParts(name).Empty()) return std::nullopt;
  if (auto path = FindBelow(folder, nullptr, name)) return Canonical(*path);
  // The library's own folders may be spelt in any case too (P, PARTS).
  for (const std::string& library : libraries_)
    for (const char* sub : kLibraryFolders)
      if (auto path = FindBelow(library, sub, name)) return Canonical(*path);
  return std::nullopt;
}

std::optional<FoundFile> Resolver::Find(std::string_view name, const std::string& folder) {
  if (NameParts(name).Empty()) return std::nullopt;
  if (std::optional<std::string> path = FindOnDisk(name, folder)) {
    FoundFile f;
    f.key = f.path = std::move(*path);
    return f;
  }
  if (!generated_) return std::nullopt;
  const std::string canonical = CanonicalName(name);
  // No name Quillon writes is longer than a file name may be.
  if (name.size() <= 255) {
    if (auto text = generated_->Generate(canonical))
      return FoundFile{"<generated>\\" + canonical, "", std::move(*text), true};
  }
  if (auto text = generated_->BuiltIn(canonical))
    return FoundFile{"<built-in>\\" + canonical, "", std::move(*text), true};
  return std::nullopt;
}

}  // namespace quillon::ldraw
