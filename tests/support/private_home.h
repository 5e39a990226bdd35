// Every test runs with a home and XDG folders of its own, so that nothing a
// test does (our settings, Qt's file dialog history, caches) reaches the
// folders of the person running the tests.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace quillon::testing {

// The variables pointed at folders under one fresh temporary folder.
inline constexpr const char* kPrivateHomeVariables[][2] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_RUNTIME_DIR", "run"},
};

class PrivateHome {
 public:
  PrivateHome() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quillon-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ::abort();  // no test may run on the real folders
    root_ = pattern;
    for (const auto& [name, folder] : kPrivateHomeVariables) {
      const std::string path = root_ + "/" + folder;
      fs::create_directories(path);
      fs::permissions(path, fs::perms::owner_all);
      ::setenv(name, path.c_str(), 1);
    }
  }
  ~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace quillon::testing
