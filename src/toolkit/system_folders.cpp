// The user's folders, the clock and the search path on a POSIX system.
#include "toolkit/system_folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Whether the folder may hold this user's private files: a real folder (not
// a link to one) that the user owns, with the mode 0700, which is given back
// when the folder is ours.
bool IsPrivateFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool usable = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
  if (usable && (info.st_mode & 07777) != 0700) usable = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return usable;
}

// A fresh private folder in the temporary folder; empty when none can be made.
std::string FreshPrivateFolder() {
  const std::string temporary = Environment("TMPDIR");
  std::string pattern = (temporary.empty() ? std::string("/tmp") : temporary) + "/quillon-XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $HOME, else the user database's home folder; the current folder only when
// neither knows one.
std::string HomeFolder() {
  if (const std::string home = Environment("HOME"); !home.empty()) return home;
  if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir && *user->pw_dir)
    return user->pw_dir;
  return ".";
}

std::string LocalTimeText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  const size_t n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

bool IsProgramOnPath(std::string_view name) {
  auto executable = [](const std::string& candidate) {
    struct stat info {};
    return ::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(candidate.c_str(), X_OK) == 0;
  };
  // A name with a slash is a path, as for a shell.
  if (name.find('/') != std::string_view::npos) return executable(std::string(name));
  const std::string path = Environment("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    if (executable((folder.empty() ? "." : folder) + "/" + std::string(name))) return true;
    start = end + 1;
  }
  return false;
}

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return exe.parent_path().string();
}

std::string SettingsFolderFromEnvironment() {
  if (const std::string own = Environment("QUILLON_CONFIG_DIR"); !own.empty()) return own;
  if (const std::string xdg = Environment("XDG_CONFIG_HOME"); !xdg.empty()) return xdg + "/quillon";
  return HomeFolder() + "/.config/quillon";
}

std::string PrivateFolderFromEnvironment() {
  if (const std::string run = Environment("XDG_RUNTIME_DIR"); !run.empty()) return run + "/quillon";
  return HomeFolder() + "/.cache/quillon";
}

std::string PrivatePreviewFolder() {
  const std::string folder = PrivateFolderFromEnvironment();
  std::error_code ignored;
  fs::create_directories(fs::path(folder).parent_path(), ignored);
  ::mkdir(folder.c_str(), 0700);
  if (IsPrivateFolder(folder)) return folder;
  const std::string fresh = FreshPrivateFolder();
  return fresh.empty() ? folder : fresh;
}

bool FolderIsWritable(const std::string& folder) {
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsSystemFolder(const std::string& folder) {
  // The folders a system's packages install into.
  static constexpr std::string_view kSystemTrees[] = {"/usr",   "/bin",   "/sbin",   "/lib",
                                                      "/lib32", "/lib64", "/libx32", "/opt",
                                                      "/etc",   "/boot",  "/snap"};
  std::error_code error;
  const fs::path real = fs::weakly_canonical(fs::path(folder), error);
  const std::string path = error ? folder : real.string();
  for (const std::string_view tree : kSystemTrees)
    if (path.starts_with(tree) && (path.size() == tree.size() || path[tree.size()] == '/'))
      return true;
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid();
}

std::vector<std::string> UsualLibraryFolders() {
  return {HomeFolder() + "/ldraw", "/usr/share/ldraw"};
}

}  // namespace quillon
