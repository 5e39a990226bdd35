#include "toolkit/system_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "real_services.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SystemServicesTest, TheSettingsFolderFollowsTheEnvironment) {
  ScopedEnvironment env;
  env.Set("QUILLON_CONFIG_DIR", "/own/place");
  env.Set("XDG_CONFIG_HOME", "/xdg");
  env.Set("HOME", "/home/me");
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/own/place");
  env.Set("QUILLON_CONFIG_DIR", nullptr);
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/xdg/quillon");
  env.Set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/home/me/.config/quillon");
}

TEST(SystemServicesTest, TheSettingsFolderIsCreatedOnFirstUse) {
  TempFolder folder;
  ScopedEnvironment env;
  env.Set("QUILLON_CONFIG_DIR", (folder / "deep/settings").c_str());
  FolderServices services(folder.Path());
  EXPECT_EQ(services.SettingsFolder(), folder / "deep/settings");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "deep/settings"));
}

TEST(SystemServicesTest, PreviewsGoBesideTheProgramWhenItsFolderIsWritable) {
  TempFolder program;
  FolderServices services(program.Path());
  EXPECT_EQ(services.PreviewFolder(), program.Path());
  EXPECT_EQ(services.DefaultDataFolder(), program.Path());
}

TEST(SystemServicesTest, AnUnwritableProgramFolderSendsPreviewsToAPrivateFolder) {
  TempFolder home;
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", nullptr);
  env.Set("HOME", home.Path().c_str());
  FolderServices services(home / "no-such-program-folder");

  EXPECT_EQ(services.PreviewFolder(), home / ".cache/quillon");
  struct stat info {};
  ASSERT_EQ(::stat((home / ".cache/quillon").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(services.DefaultDataFolder(), home.Path());

  env.Set("XDG_RUNTIME_DIR", (home / "run").c_str());
  EXPECT_EQ(FolderServices(home / "none").PreviewFolder(), home / "run/quillon");
}

TEST(SystemServicesTest, ProgramsAreFoundOnlyAsExecutableFilesOnThePath) {
  TempFolder bin;
  WriteText(bin / "tool", "#!/bin/sh\n");
  ::chmod((bin / "tool").c_str(), 0755);
  WriteText(bin / "plain", "");
  std::filesystem::create_directory(bin / "folder");
  ScopedEnvironment env;
  env.Set("PATH", ("/nonexistent:" + bin.Path()).c_str());
  FolderServices services(bin.Path());
  EXPECT_TRUE(services.ProgramOnPath("tool"));
  EXPECT_FALSE(services.ProgramOnPath("plain"));
  EXPECT_FALSE(services.ProgramOnPath("folder"));
  EXPECT_FALSE(services.ProgramOnPath("missing"));
}

}  // namespace
}  // namespace quillon::testing
