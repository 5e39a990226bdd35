#include "toolkit/system_services.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  const std::string home = Environment("HOME");
  return home.empty() ? "." : home;
}

std::string FormatNow(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  const size_t n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

// Creates the folder (and its parents) for this user only when it is missing.
void MakePrivateFolder(const std::string& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  ::chmod(folder.c_str(), 0700);
}

}  // namespace

int32_t SystemServices::StartProgram(std::string_view commandLine) {
  return children_.Start(commandLine);
}

bool SystemServices::CloseProgram(int32_t id) { return children_.Close(id); }

std::string SystemServices::LocaleQuarterText() { return LocaleQuarterFromEnvironment(); }

std::string LocaleQuarterFromEnvironment() {
  // Read from the locale's decimal point without formatting anything through it.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  std::string symbol = ".";
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && *conv->decimal_point) symbol = conv->decimal_point;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return "0" + symbol + "25";
}

std::string SystemServices::ShortDateText() { return FormatNow("%Y-%m-%d"); }
std::string SystemServices::TimeText() { return FormatNow("%H:%M:%S"); }

std::string SystemServices::ProgramFolder() { return ExecutableFolder(); }

std::string SystemServices::SettingsFolder() {
  const std::string folder = SettingsFolderFromEnvironment();
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

std::string SystemServices::PreviewFolder() {
  if (!previewFolder_) {
    const std::string program = ProgramFolder();
    if (FolderIsWritable(program)) {
      previewFolder_ = program;
    } else {
      previewFolder_ = PrivateFolderFromEnvironment();
      MakePrivateFolder(*previewFolder_);
    }
  }
  return *previewFolder_;
}

std::string SystemServices::DefaultDataFolder() {
  const std::string program = ProgramFolder();
  return FolderIsWritable(program) ? program : HomeFolder();
}

bool SystemServices::ProgramOnPath(std::string_view name) {
  const std::string path = Environment("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + std::string(name);
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return true;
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

bool FolderIsWritable(const std::string& folder) {
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace quillon
