// A batch's files: written, then made durable and put in place together.
#include "toolkit/streamed_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "temp_folder.h"
#include "toolkit/atomic_file.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteInto(DurableFiles& files, const std::string& path, const std::string& text) {
  StreamedFile file(path, &files);
  file.Write(text);
  std::string error;
  return file.Finish(error);
}

// Until the group is put in place every target is as it was; then each is
// new, a target written twice has the last text, and no temporary is left.
TEST(DurableFilesTest, TheFilesReplaceTheirTargetsOnlyTogether) {
  TempFolder folder;
  WriteText(folder / "a.dat", "old a");
  DurableFiles files;
  ASSERT_TRUE(WriteInto(files, folder / "a.dat", "new a"));
  ASSERT_TRUE(WriteInto(files, folder / "b.dat", "first b"));
  ASSERT_TRUE(WriteInto(files, folder / "b.dat", "last b"));
  EXPECT_EQ(FileText(folder / "a.dat"), "old a");
  EXPECT_FALSE(fs::exists(folder / "b.dat"));
  EXPECT_TRUE(files.Commit().empty());
  EXPECT_EQ(FileText(folder / "a.dat"), "new a");
  EXPECT_EQ(FileText(folder / "b.dat"), "last b");
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"a.dat", "b.dat"}));
}

TEST(DurableFilesTest, FilesNeverPutInPlaceLeaveTheTargetsAndNoTemporaries) {
  TempFolder folder;
  WriteText(folder / "a.dat", "old a");
  {
    DurableFiles files;
    ASSERT_TRUE(WriteInto(files, folder / "a.dat", "new a"));
    ASSERT_TRUE(WriteInto(files, folder / "b.dat", "new b"));
  }
  EXPECT_EQ(FileText(folder / "a.dat"), "old a");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"a.dat"});
}

// A target that became a folder meanwhile cannot be replaced: that file is
// reported with its label, the others are in place.
TEST(DurableFilesTest, AFileThatCannotBePutInPlaceIsReportedUnderItsLabel) {
  TempFolder folder;
  DurableFiles files;
  files.SetLabel("line 1: ");
  ASSERT_TRUE(WriteInto(files, folder / "gone.dat", "new"));
  files.SetLabel("line 2: ");
  ASSERT_TRUE(WriteInto(files, folder / "kept.dat", "new"));
  fs::create_directory(folder / "gone.dat");
  const std::vector<DurableFiles::Failure> failures = files.Commit();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].label, "line 1: ");
  EXPECT_EQ(failures[0].message, "cannot write " + folder / "gone.dat" + ": Is a directory");
  EXPECT_EQ(FileText(folder / "kept.dat"), "new");
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"gone.dat", "kept.dat"}));
}

// Ended by a signal before its files are in place, a process leaves the old
// files and none of its many temporaries.
TEST(DurableFilesTest, ATerminatedBatchLeavesTheOldFilesAndNoTemporaries) {
  TempFolder folder;
  WriteText(folder / "a.dat", "old a");
  const pid_t child = ::fork();
  if (child == 0) {
    RemoveTemporaryFileOnTermination();
    DurableFiles files;
    bool written = WriteInto(files, folder / "a.dat", "new a");
    for (int i = 0; i < 100; ++i)
      written = WriteInto(files, folder / ("f" + std::to_string(i) + ".dat"), "new") && written;
    if (written) ::raise(SIGTERM);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(FileText(folder / "a.dat"), "old a");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"a.dat"});
}

}  // namespace
}  // namespace quillon::testing
