// quillon-view.exe follows the files a model was read from: a rewrite or a
// replacement asks for a reading once the file held still for one look; a
// file that changed while it was read asks at the next look; nothing else.
#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"
#include "win32_viewer/file_poller.h"

namespace quillon::win32_viewer {
namespace {

using quillon::testing::TempFolder;
using quillon::testing::WriteText;

// A reading that started after every write so far.
int64_t ReadAfterTheWrites() { return FilePoller::Now() + 10'000'000; }

TEST(FilePoller, AnUnchangedFileAsksForNothing) {
  TempFolder folder;
  WriteText(folder / "a.dat", "0 a\n");
  FilePoller poller;
  poller.Watch({folder / "a.dat"}, ReadAfterTheWrites());
  EXPECT_FALSE(poller.Look());
  EXPECT_FALSE(poller.Look());
}

TEST(FilePoller, AChangeIsReadOnceItHeldStill) {
  struct Case {
    const char* name;
    void (*change)(const TempFolder& folder);
  };
  const Case cases[] = {
      {"rewritten in place",
       [](const TempFolder& f) { WriteText(f / "a.dat", "0 a, longer now\n"); }},
      {"replaced by a rename",
       [](const TempFolder& f) {
         WriteText(f / "new.dat", "0 the new one\n");
         std::filesystem::rename(f / "new.dat", f / "a.dat");
       }},
      {"removed", [](const TempFolder& f) { std::filesystem::remove(f / "a.dat"); }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteText(folder / "a.dat", "0 a\n");
    FilePoller poller;
    poller.Watch({folder / "a.dat"}, ReadAfterTheWrites());
    c.change(folder);
    EXPECT_FALSE(poller.Look()) << c.name << ": the writer may be at it still";
    EXPECT_TRUE(poller.Look()) << c.name;
    EXPECT_FALSE(poller.Look()) << c.name << ": once only";
  }
}

TEST(FilePoller, AFileThatComesBackIsRead) {
  TempFolder folder;
  FilePoller poller;
  poller.Watch({folder / "a.dat"}, ReadAfterTheWrites());
  EXPECT_FALSE(poller.Look());
  WriteText(folder / "a.dat", "0 a\n");
  EXPECT_FALSE(poller.Look());
  EXPECT_TRUE(poller.Look());
}

TEST(FilePoller, AFileChangedWhileItWasReadIsReadAgainAtOnce) {
  TempFolder folder;
  WriteText(folder / "a.dat", "0 a\n");
  WriteText(folder / "b.dat", "0 b\n");
  FilePoller poller;
  // The reading started before the last write.
  poller.Watch({folder / "a.dat", folder / "b.dat"}, FilePoller::Now() - 10'000'000);
  EXPECT_TRUE(poller.Look());
  EXPECT_FALSE(poller.Look());
}

}  // namespace
}  // namespace quillon::win32_viewer
