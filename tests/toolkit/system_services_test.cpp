/*
 * Checks which folders, preview numbers and programs the services choose, and what they leave on
 * disk, using temporary folders and a controlled environment. Cases that depend on a variable set
 * it through a ScopedEnvironment before they ask, because the answers follow the environment and
 * the program folder passed in. The preview folder is traced from the program's own folder to a
 * private one under XDG_RUNTIME_DIR or HOME, and to a fresh one under TMPDIR when the private one
 * is refused. Cases that give a folder to another user run only as root.
 */
#include "toolkit/system_services.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

#include "real_services.h"
#include "scoped_environment.h"
#include "temp_folder.h"
#include "toolkit/system_folders.h"

namespace quillon::testing {
namespace {

TEST(SystemServicesTest, TheSettingsFolderFollowsTheEnvironment) {
  ScopedEnvironment env;
  // All three are set at once so that the order of preference shows. The first is used as it
  // stands, while the other two get /quillon and /.config/quillon added.
  env.Set("QUILLON_CONFIG_DIR", "/own/place");
  env.Set("XDG_CONFIG_HOME", "/xdg");
  env.Set("HOME", "/home/me");
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/own/place");
  env.Set("QUILLON_CONFIG_DIR", nullptr);
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/xdg/quillon");
  // Set but empty counts as not given: the answer comes from HOME and is not /quillon at the root.
  env.Set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(SettingsFolderFromEnvironment(), "/home/me/.config/quillon");
}

TEST(SystemServicesTest, TheSettingsFolderIsCreatedOnFirstUse) {
  TempFolder folder;
  ScopedEnvironment env;
  // Neither level exists yet, so the parent has to be made as well.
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
  // The mask drops the file type bits of st_mode. What remains must give access to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(services.DefaultDataFolder(), home.Path());

  // The runtime folder comes before the cache under HOME. It does not exist beforehand, and that
  // is no reason to pass it over.
  env.Set("XDG_RUNTIME_DIR", (home / "run").c_str());
  EXPECT_EQ(FolderServices(home / "none").PreviewFolder(), home / "run/quillon");
}

namespace fs = std::filesystem;

// A program installed into the system's folders (a package's /usr/bin) keeps
// nothing there, also when it runs as root, who may write there.
TEST(SystemServicesTest, AProgramFolderOfTheSystemsIsNeverWritten) {
  TempFolder home, other;
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", nullptr);
  env.Set("HOME", home.Path().c_str());
  // The link lies in a folder of the user's but leads to /usr/bin, so a look at the path's text
  // alone would miss it.
  fs::create_directory_symlink("/usr/bin", home / "linked-bin");
  std::vector<std::string> system = {"/usr/bin", "/usr/local/bin", "/opt/quillon/bin", "/bin",
                                     home / "linked-bin"};
  if (RunningAsRoot()) {
    // A folder anyone may write that belongs to another user.
    ::chmod(other.Path().c_str(), 0777);
    ASSERT_EQ(::chown(other.Path().c_str(), 65534, 65534), 0);
    system.push_back(other.Path());
  }
  for (const std::string& folder : system) {
    EXPECT_TRUE(IsSystemFolder(folder)) << folder;
    FolderServices services(folder);
    EXPECT_EQ(services.PreviewFolder(), home / ".cache/quillon") << folder;
    EXPECT_EQ(services.DefaultDataFolder(), home.Path()) << folder;
  }
  // The last two begin with the letters of /usr and /opt but are other folders, so a match must
  // end at a whole path component.
  for (const std::string& folder :
       {home.Path(), std::string("/usrlocal/bin"), std::string("/optional")})
    EXPECT_FALSE(IsSystemFolder(folder)) << folder;
}

// A private folder that cannot be trusted is left as it is, and a fresh one
// of the program's own is used.
void ExpectFreshFolderInstead(const std::string& untrusted, const TempFolder& temporary) {
  // Declared outside the block so that the path can still be checked once the services object,
  // which removes the folder, is gone.
  std::string used;
  {
    // The missing program folder forces the search on to the private one. The caller must have set
    // XDG_RUNTIME_DIR and TMPDIR before this.
    FolderServices services(temporary / "no-such-program-folder");
    used = services.PreviewFolder();
    EXPECT_NE(used, untrusted);
    EXPECT_EQ(fs::path(used).parent_path(), temporary.Path());
    struct stat info {};
    // lstat does not follow links, so a link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(::lstat(used.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // 07777 also covers the set-id and sticky bits, which 0777 would let pass unseen.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
  }
  EXPECT_FALSE(Exists(used)) << "the fresh folder goes with the program";
}

TEST(SystemServicesTest, APrivateFolderThatIsALinkIsNotTrusted) {
  TempFolder run, elsewhere, temporary;
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", run.Path().c_str());
  env.Set("TMPDIR", temporary.Path().c_str());
  ::chmod(elsewhere.Path().c_str(), 0755);
  fs::create_symlink(elsewhere.Path(), run / "quillon");
  ExpectFreshFolderInstead(run / "quillon", temporary);
  struct stat info {};
  // A mode of 0700 set through the link would have landed here, so 0755 shows that the link was
  // not followed.
  ASSERT_EQ(::stat(elsewhere.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u) << "the link's target keeps its mode";
}

TEST(SystemServicesTest, APrivateFolderOwnedBySomeoneElseIsNotTrusted) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a folder away";
  TempFolder run, temporary;
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", run.Path().c_str());
  env.Set("TMPDIR", temporary.Path().c_str());
  fs::create_directory(run / "quillon");
  ::chmod((run / "quillon").c_str(), 0777);
  // The folder is a real one, so its owner is the ground for refusing it. A wide mode alone is put
  // right, as the next case shows.
  ASSERT_EQ(::chown((run / "quillon").c_str(), 65534, 65534), 0);
  ExpectFreshFolderInstead(run / "quillon", temporary);
}

TEST(SystemServicesTest, OurOwnPrivateFolderGetsItsModeBack) {
  TempFolder run;
  ScopedEnvironment env;
  env.Set("XDG_RUNTIME_DIR", run.Path().c_str());
  fs::create_directory(run / "quillon");
  ::chmod((run / "quillon").c_str(), 0777);
  EXPECT_EQ(FolderServices(run / "none").PreviewFolder(), run / "quillon");
  struct stat info {};
  ASSERT_EQ(::stat((run / "quillon").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(SystemServicesTest, WithoutHomeTheUserDatabaseNamesTheHomeFolder) {
  ScopedEnvironment env;
  // A value left in any of these three from the tester's own environment would settle the answer
  // before the user database is asked.
  env.Set("HOME", nullptr);
  env.Set("XDG_CONFIG_HOME", nullptr);
  env.Set("QUILLON_CONFIG_DIR", nullptr);
  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(SettingsFolderFromEnvironment(), std::string(user->pw_dir) + "/.config/quillon");
}

TEST(SystemServicesTest, ProgramsSharingAPreviewFolderEachClaimANumber) {
  TempFolder program;
  // Held by pointer so that it can end in the middle of the test while the second lives on.
  auto first = std::make_unique<FolderServices>(program.Path());
  FolderServices second(program.Path());
  EXPECT_EQ(first->PreviewNumber(), 1);
  EXPECT_EQ(second.PreviewNumber(), 2);
  EXPECT_EQ(second.PreviewNumber(), 2);  // kept for the program's life
  // Another process finds both taken.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The number comes back as the exit status. _exit runs no destructors, so the child does not
  // tear down its copies of the parent's two objects.
  if (child == 0) ::_exit(FolderServices(program.Path()).PreviewNumber());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  // An ended program frees its number, and its lock file goes with it.
  first.reset();
  // Number 2 is still held, so 1 is the lowest free one. This temporary object ends with the
  // statement, before the lock file is looked for.
  EXPECT_EQ(FolderServices(program.Path()).PreviewNumber(), 1);
  EXPECT_FALSE(Exists(program / ".quillon-preview-1.lock"));
}

TEST(SystemServicesTest, ProgramsAreFoundOnlyAsExecutableFilesOnThePath) {
  TempFolder bin;
  WriteText(bin / "tool", "#!/bin/sh\n");
  ::chmod((bin / "tool").c_str(), 0755);
  WriteText(bin / "plain", "");
  std::filesystem::create_directory(bin / "folder");
  ScopedEnvironment env;
  // The search must go on past a folder that does not exist. Each refused name then fails for one
  // reason: no execute permission, a folder, or not there.
  env.Set("PATH", ("/nonexistent:" + bin.Path()).c_str());
  FolderServices services(bin.Path());
  EXPECT_TRUE(services.ProgramOnPath("tool"));
  EXPECT_FALSE(services.ProgramOnPath("plain"));
  EXPECT_FALSE(services.ProgramOnPath("folder"));
  EXPECT_FALSE(services.ProgramOnPath("missing"));
}

}  // namespace
}  // namespace quillon::testing
