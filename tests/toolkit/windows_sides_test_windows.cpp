// The Windows sides of the platform services, where the POSIX cases (modes,
// FIFOs, /dev/null, signals) have their counterparts: the read-only
// attribute, NUL, UTF-8 names through the wide-character calls, LockFileEx
// and binary standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "gen_runner.h"
#include "temp_folder.h"
#include "toolkit/atomic_file.h"
#include "toolkit/child_processes.h"
#include "toolkit/file_access.h"
#include "toolkit/file_lock.h"
#include "toolkit/path_text.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// What the folder holds besides the names given: a temporary file left behind.
std::vector<std::string> Leftovers(const TempFolder& folder) {
  std::vector<std::string> names;
  // Only names that start with .quillon- are collected, so the files a test writes on purpose do
  // not count.
  for (const auto& entry : fs::directory_iterator(PathOf(folder.Path())))
    if (NameOf(entry.path().filename()).starts_with(".quillon-"))
      names.push_back(NameOf(entry.path()));
  return names;
}

TEST(WindowsFiles, AReplacedFileHoldsExactlyTheNewBytesAndNoTemporaryFileStays) {
  TempFolder folder;
  const std::string path = folder / "out.dat";
  WriteText(path, "old text that is longer\r\n");
  std::string error;
  // The two pieces must be joined with nothing between them. A write in text mode would have
  // turned each \r\n into \r\r\n.
  ASSERT_TRUE(WriteFileAtomically(path, {"0 Name: a.dat\r\n", "0 // end\r\n"}, error)) << error;
  EXPECT_EQ(FileText(path), "0 Name: a.dat\r\n0 // end\r\n");
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST(WindowsFiles, AReadOnlyFileIsRefusedAndKept) {
  TempFolder folder;
  const std::string path = folder / "kept.dat";
  WriteText(path, "kept\r\n");
  // On Windows, taking away all the write permissions sets the file's read-only attribute.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new\r\n", error));
  EXPECT_EQ(error, "cannot write " + path + ": Permission denied");
  EXPECT_EQ(RefusalToWrite(path), EACCES);
  // Windows refuses to delete a read-only file, so the permission is given back before the folder
  // goes.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(FileText(path), "kept\r\n");
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST(WindowsFiles, DevicesAreWrittenInPlaceAndFoldersRefused) {
  TempFolder folder;
  std::string error;
  EXPECT_TRUE(WriteFileAtomically("NUL", "0 nothing\r\n", error)) << error;
  // The name stands for the device despite its folder, extension and lower case, so the write
  // succeeds and no file appears.
  EXPECT_TRUE(WriteFileAtomically(folder / "nul.dat", "0 nothing\r\n", error)) << error;
  EXPECT_FALSE(Exists(folder / "nul.dat"));
  EXPECT_FALSE(WriteFileAtomically(folder.Path(), "x", error));
  // Windows itself answers an attempt to open a folder as a file with access denied, so the folder
  // has to be recognised to get this message.
  EXPECT_EQ(error, "cannot write " + folder.Path() + ": Is a directory");
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST(WindowsFiles, Utf8NamesReachTheDiskAsTheyAre) {
  TempFolder folder;
  const std::string name = "t\xc3\xb6rus \xe2\x80\x93 \xe5\x86\x86.dat";  // "törus – 円.dat"
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder / name, "0 x\r\n", error)) << error;
  bool listed = false;
  // The names are compared as wide characters, the form in which the disk keeps them. Reading back
  // through the same narrow conversion could hide a name that was garbled on the way out.
  for (const auto& entry : fs::directory_iterator(PathOf(folder.Path())))
    listed = listed || entry.path().filename().wstring() == L"t\u00f6rus \u2013 \u5186.dat";
  EXPECT_TRUE(listed);
  FileFacts facts;
  ASSERT_EQ(ExamineFile(folder / name, facts), 0);
  EXPECT_EQ(facts.kind, FileKind::Regular);
  // Three characters and the two bytes of the line end.
  EXPECT_EQ(facts.size, 5u);
}

// Names of one file, however spelt, share a key: slashes either way and
// any letters' case, not only ASCII's; other files keep their own.
TEST(WindowsFiles, NamesOfOneFileShareTheirKey) {
  EXPECT_EQ(FileNameKey("C:/a/b.dat"), FileNameKey("C:\\a\\b.dat"));
  EXPECT_EQ(FileNameKey("c:/Parts\\S/x.DAT"), FileNameKey("C:\\parts\\s\\X.dat"));
  // The two letters differ in their second byte, 96 against b6, so case must be folded on decoded
  // characters and not on ASCII bytes.
  EXPECT_EQ(FileNameKey("\xc3\x96.dat"), FileNameKey("\xc3\xb6.dat"));  // "Ö.dat", "ö.dat"
  EXPECT_NE(FileNameKey("C:/a/b.dat"), FileNameKey("C:/a/c.dat"));
  // Slashes are made alike but not dropped, or these two files would share a key.
  EXPECT_NE(FileNameKey("C:/ab.dat"), FileNameKey("C:/a/b.dat"));
  // Decoding with a replacement character would turn both bad bytes into the same one and give two
  // files one key.
  EXPECT_NE(FileNameKey("C:/a\xff.dat"), FileNameKey("C:/a\xfe.dat"));  // no UTF-8: the bytes count
  EXPECT_EQ(FileNameKey("C:/a\xff.dat"), FileNameKey("C:\\a\xff.dat"));
  EXPECT_EQ(FileNameKey(""), "");
}

TEST(WindowsFiles, TheLockIsHeldByOneAtATimeAndGoesWithItsHolder) {
  TempFolder folder;
  const std::string path = folder / "LDRAW.INI.lock";
  {
    const FileLock first(path, std::chrono::milliseconds(0));
    ASSERT_TRUE(first.Held());
    // The first lock is still held in this scope, so the 50 milliseconds pass without success.
    // Busy then gives another holder as the reason.
    const FileLock second(path, std::chrono::milliseconds(50));
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Busy());
  }
  EXPECT_FALSE(Exists(path));
  // Both locks ended with the block and the file went with them, so a new lock is had without
  // waiting.
  const FileLock again(path, std::chrono::milliseconds(0));
  EXPECT_TRUE(again.Held());
}

TEST(WindowsPrograms, AProgramThatIsNotThereIsNotStarted) {
  ChildProcesses children;
  try {
    children.Start("quillon-no-such-program.exe --flag");
    FAIL() << "started";
  } catch (const RunTimeError& e) {
    // The message names the program word alone, without its arguments, and words the reason as
    // POSIX does.
    EXPECT_STREQ(e.what(),
                 "Cannot start \"quillon-no-such-program.exe\": No such file or directory");
  }
}

TEST(WindowsPrograms, StandardOutputKeepsCrLfAsItIs) {
  const GenResult r = RunGen({"--type", "circle", "--divisions", "16"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Standard output is in text mode by default on Windows and would put a second \r before each
  // \n. This finds one line end intact, and the next check rules out a doubled one anywhere in the
  // output.
  EXPECT_NE(r.out.find("0 Circle 0.25\r\n"), std::string::npos) << r.out.substr(0, 40);
  EXPECT_EQ(r.out.find("\r\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
