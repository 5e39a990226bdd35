#include "toolkit/atomic_file.h"
#include "toolkit/streamed_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "file_attributes.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// The ways a file is written whole: its finished text at once; its text as
// it is made, in pieces; and as one of a batch's files, put in place with the
// others. Each case holds for each.
enum class Way { Whole, Streamed, InBatch };

bool WriteIn(Way way, const std::string& path, const std::string& text, std::string& error) {
  if (way == Way::Whole) return WriteFileAtomically(path, text, error);
  DurableFiles batch;
  StreamedFile file(path, way == Way::InBatch ? &batch : nullptr);
  const size_t half = text.size() / 2;
  file.Write(std::string_view(text).substr(0, half));
  file.Write(std::string_view(text).substr(half));
  if (!file.Finish(error)) return false;
  const std::vector<DurableFiles::Failure> failures = batch.Commit();
  if (!failures.empty()) error = failures.front().message;
  return failures.empty();
}

class AtomicFileTest : public ::testing::TestWithParam<Way> {
 protected:
  bool Write(const std::string& path, const std::string& text = "new\r\n") {
    error.clear();
    return WriteIn(GetParam(), path, text, error);
  }
  // Nothing but the named entries is left in the folder (no temporary file).
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
  std::string error;
};

TEST_P(AtomicFileTest, ALinkIsFollowedAndItsTargetReplacedInTheTargetsFolder) {
  fs::create_directory(folder / "real");
  WriteText(folder / "real/file.dat", "old");
  fs::create_symlink("real/file.dat", folder / "link.dat");
  fs::create_symlink("link.dat", folder / "chain.dat");
  ASSERT_TRUE(Write(folder / "chain.dat")) << error;
  EXPECT_TRUE(fs::is_symlink(folder / "chain.dat"));
  EXPECT_TRUE(fs::is_symlink(folder / "link.dat"));
  EXPECT_EQ(FileText(folder / "real/file.dat"), "new\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"chain.dat", "link.dat", "real"}));
}

TEST_P(AtomicFileTest, ADanglingLinkCreatesItsTarget) {
  fs::create_symlink("made.dat", folder / "link.dat");
  ASSERT_TRUE(Write(folder / "link.dat")) << error;
  EXPECT_TRUE(fs::is_symlink(folder / "link.dat"));
  EXPECT_EQ(FileText(folder / "made.dat"), "new\r\n");
}

TEST_P(AtomicFileTest, AFifoIsWrittenInPlace) {
  const std::string fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(Write(fifo)) << error;
  char buffer[16] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 5);
  ::close(reader);
  EXPECT_EQ(std::string(buffer), "new\r\n");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

TEST_P(AtomicFileTest, ALinkToAnOpenFileDescriptorIsWrittenThrough) {
  // As /dev/stdout is: a link into /proc/self/fd that names a pipe.
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
  fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), folder / "stdout");
  ASSERT_TRUE(Write(folder / "stdout")) << error;
  char buffer[16] = {};
  EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 5);
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(std::string(buffer), "new\r\n");
  EXPECT_TRUE(fs::is_symlink(folder / "stdout"));
}

TEST_P(AtomicFileTest, ANullDeviceIsWrittenIntoAndStaysADevice) {
  // Root could replace the system's own device were the rule broken: root
  // makes one of its own instead.
  std::string device = "/dev/null";
  if (RunningAsRoot()) {
    device = folder / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
      GTEST_SKIP() << "root cannot make a device here";
  }
  ASSERT_TRUE(Write(device)) << error;
  EXPECT_TRUE(fs::is_character_file(device));
}

TEST_P(AtomicFileTest, ADirectoryOrALinkToOneIsRefused) {
  fs::create_directory(folder / "dir");
  fs::create_symlink("dir", folder / "link");
  for (const std::string name : {"dir", "link"}) {
    EXPECT_FALSE(Write(folder / name));
    EXPECT_EQ(error, "cannot write " + folder / name + ": Is a directory");
  }
  EXPECT_TRUE(fs::is_directory(folder / "dir"));
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_TRUE(fs::is_empty(folder / "dir"));
}

TEST_P(AtomicFileTest, AReadOnlyFileIsRefused) {
  // Also for root, who may write any file: the mode says no.
  const std::string path = folder / "old.dat";
  WriteText(path, "old");
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(Write(path));
  EXPECT_EQ(error, "cannot write " + path + ": Permission denied");
  EXPECT_EQ(FileText(path), "old");
}

TEST_P(AtomicFileTest, ReplacingAnotherUsersFileKeepsItsOwnerAndGroup) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a file away";
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody";
  const std::string path = folder / "theirs.dat";
  WriteText(path, "old");
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_TRUE(Write(path)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, nobody->pw_uid);
  EXPECT_EQ(info.st_gid, nobody->pw_gid);
}

TEST_P(AtomicFileTest, AFailedWriteReportsItsOwnErrorAndLeavesNoTemporaryFile) {
  // A file size limit makes the write itself fail, as a full disk does.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = previous;
  tiny.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool written = Write(folder / "big.dat", std::string(100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write " + folder / "big.dat" + ": File too large");
  EXPECT_TRUE(Entries().empty());
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

TEST_P(AtomicFileTest, AReplacedFileKeepsItsAclAndExtendedAttributes) {
  const std::string path = folder / "shared.dat";
  WriteText(path, "old");
  const std::string acl = WritingUserAcl(65534);
  if (!SetAttribute(path, kAccessAcl, acl) || !SetAttribute(path, "user.origin", "kept"))
    GTEST_SKIP() << "no ACLs or extended attributes here: " << std::strerror(errno);
  const mode_t mode = StatOf(path).st_mode;
  ASSERT_TRUE(Write(path)) << error;
  EXPECT_EQ(FileText(path), "new\r\n");
  EXPECT_EQ(Attribute(path, kAccessAcl), acl) << "the group may still only read";
  EXPECT_EQ(Attribute(path, "user.origin"), "kept");
  EXPECT_EQ(StatOf(path).st_mode, mode);
  EXPECT_EQ(Entries(), std::vector<std::string>{"shared.dat"});
}

TEST_P(AtomicFileTest, AFoldersDefaultAclDoesNotComeWithAReplacedFile) {
  const std::string path = folder / "plain.dat";
  WriteText(path, "old");
  ::chmod(path.c_str(), 0640);
  const std::string inherited =
      AclValue({{kUserObj, 7}, {kUser, 7, 65534}, {kGroupObj, 5}, {kMask, 7}, {kOther, 5}});
  if (!SetAttribute(folder.Path(), kDefaultAcl, inherited))
    GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
  ASSERT_TRUE(Write(path)) << error;
  EXPECT_EQ(Attribute(path, kAccessAcl), std::nullopt);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
}

TEST_P(AtomicFileTest, BothNamesOfAHardLinkSeeTheNewText) {
  const std::string path = folder / "a.dat";
  WriteText(path, "old");
  ASSERT_EQ(::link(path.c_str(), (folder / "b.dat").c_str()), 0);
  const ino_t inode = InodeOf(path);
  ASSERT_TRUE(Write(path, "longer new text\r\n")) << error;
  ASSERT_TRUE(Write(folder / "b.dat")) << error;  // shorter: the old tail is cut off
  EXPECT_EQ(FileText(path), "new\r\n");
  EXPECT_EQ(FileText(folder / "b.dat"), "new\r\n");
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

// Writes `path` as an ordinary user: this process when it is one; under root
// a child that becomes the user nobody, the files `theirs` given to it first.
// False (with the reason in `error`) when the write fails.
bool WriteAsOrdinaryUser(Way way, const std::string& path, std::string& error,
                         const std::vector<std::string>& theirs = {}) {
  if (!RunningAsRoot()) return WriteIn(way, path, "new\r\n", error);
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) return error = "no user nobody", false;
  for (const std::string& file : theirs) ::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid);
  int ends[2];
  if (::pipe(ends) != 0) return error = "no pipe", false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    std::string reason;
    const bool written = ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0 &&
                         WriteIn(way, path, "new\r\n", reason);
    [[maybe_unused]] const ssize_t n = ::write(ends[1], reason.data(), reason.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(ends[1]);
  char buffer[4096];
  ssize_t n = 0;
  error.clear();
  while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
    error.append(buffer, static_cast<size_t>(n));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A user may write another's file without taking it over, also in a sticky
// folder (which forbids renaming over another's file).
TEST_P(AtomicFileTest, AnotherUsersWritableFileIsWrittenInPlaceAndStaysTheirs) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to stand for two users";
  ::chmod(folder.Path().c_str(), 0711);
  for (const mode_t folderMode : {0777, 01777}) {
    const std::string shared = folder / ("shared-" + std::to_string(folderMode));
    fs::create_directory(shared);
    ::chmod(shared.c_str(), folderMode);
    const std::string path = shared + "/root.dat";
    WriteText(path, "old");
    ::chmod(path.c_str(), 0666);
    const ino_t inode = InodeOf(path);
    EXPECT_TRUE(WriteAsOrdinaryUser(GetParam(), path, error)) << error;
    EXPECT_EQ(FileText(path), "new\r\n");
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(StatOf(path).st_gid, 0u);
  }
}

// A file capability is an attribute only a privileged process may set: an
// ordinary user's write cannot give it to a new file, so the file is written
// in place.
TEST_P(AtomicFileTest, AnAttributeThatCannotBeCopiedKeepsTheFileInPlace) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give a file a capability";
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody";
  ::chmod(folder.Path().c_str(), 0777);
  const std::string path = folder / "tool";
  WriteText(path, "old");
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);  // would drop it after
  // Revision 2: the magic, then permitted and inheritable, low and high words.
  std::string capability;
  for (const uint32_t word : {0x02000000u, 1u << 10, 0u, 0u, 0u})
    for (int i = 0; i < 4; ++i) capability += static_cast<char>((word >> (8 * i)) & 0xFF);
  if (!SetAttribute(path, "security.capability", capability))
    GTEST_SKIP() << "no file capabilities here: " << std::strerror(errno);
  const ino_t inode = InodeOf(path);
  EXPECT_TRUE(WriteAsOrdinaryUser(GetParam(), path, error)) << error;
  EXPECT_EQ(FileText(path), "new\r\n");
  EXPECT_EQ(InodeOf(path), inode);
  // (The kernel itself drops a capability at any write of the file.)
  EXPECT_EQ(Entries(), std::vector<std::string>{"tool"});
}

TEST_P(AtomicFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  const std::string path = folder / "mine.dat";
  WriteText(path, "old");
  const ino_t inode = InodeOf(path);
  ::chmod(folder.Path().c_str(), 0555);
  const bool written = WriteAsOrdinaryUser(GetParam(), path, error, {path});
  ::chmod(folder.Path().c_str(), 0700);
  EXPECT_TRUE(written) << error;
  EXPECT_EQ(FileText(path), "new\r\n");
  EXPECT_EQ(InodeOf(path), inode);
}

TEST_P(AtomicFileTest, ANewFileInAReadOnlyFolderNamesTheFolder) {
  ::chmod(folder.Path().c_str(), 0555);
  const bool written = WriteAsOrdinaryUser(GetParam(), folder / "new.dat", error);
  ::chmod(folder.Path().c_str(), 0700);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write " + folder / "new.dat" + ": cannot create a file in " +
                       folder.Path() + ": Permission denied");
  EXPECT_TRUE(Entries().empty());
}

std::string WayName(const ::testing::TestParamInfo<Way>& way) {
  static const char* const kNames[] = {"Whole", "Streamed", "InBatch"};
  return kNames[static_cast<int>(way.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, AtomicFileTest,
                         ::testing::Values(Way::Whole, Way::Streamed, Way::InBatch), WayName);

}  // namespace
}  // namespace quillon::testing
