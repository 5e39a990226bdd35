#include "checker/file_list.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "ldraw/file_reader.h"
#include "toolkit/file_access.h"
#include "toolkit/path_text.h"

namespace quillon::checker {
namespace fs = std::filesystem;
namespace {

bool IsLdrawName(const fs::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == ".dat" || ext == ".ldr" || ext == ".mpd";
}

// Every LDraw file below `top`, folder by folder: a folder that cannot be
// listed is a failure and the search goes on with the others. Links to
// folders are not followed (a link back up would never end); links to
// files are.
void Search(const fs::path& top, std::vector<std::string>& files,
            std::vector<std::string>& failures) {
  std::vector<fs::path> folders{top};
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->is_directory(typeError) && !it->is_symlink(typeError))
        folders.push_back(it->path());
      else if (IsLdrawName(it->path()) && it->is_regular_file(typeError))
        files.push_back(NameOf(it->path()));
    }
    if (ec) failures.push_back(NameOf(folder) + ": " + ec.message());
  }
}

}  // namespace

FileList ListFiles(const std::vector<std::string>& paths) {
  FileList list;
  for (const std::string& path : paths) {
    std::error_code ec;
    if (fs::is_directory(PathOf(path), ec)) {
      Search(PathOf(path), list.files, list.failures);
      continue;
    }
    std::string error;
    if (ldraw::CanReadFile(path, error))
      list.files.push_back(path);
    else
      list.failures.push_back(path + ": " + error);
  }
  std::sort(list.files.begin(), list.files.end());
  // The same file named twice (or found again in a folder named too) once:
  // known by its device and inode, one look at each.
  std::set<std::pair<uint64_t, uint64_t>> seen;
  std::erase_if(list.files, [&](const std::string& f) {
    FileFacts facts;
    return ExamineFile(f, facts) == 0 && facts.identity != 0 &&
           !seen.insert({facts.device, facts.identity}).second;
  });
  return list;
}

}  // namespace quillon::checker
