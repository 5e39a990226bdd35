// The background writer of the preview files: sets written in order, given up
// at once, failures told once.
#include "preview/preview_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "temp_folder.h"

namespace quillon::testing {
namespace {

using File = PreviewWriter::File;

TEST(PreviewWriter, WritesTheTextAndTailOfEachFileOfTheLastSet) {
  TempFolder folder;
  auto text = std::make_shared<const std::string>(3 * kPreviewPart + 7, 'x');
  PreviewWriter writer;
  writer.Write({{folder / "a.dat", text, "\r\n", "A"}, {folder / "z.dat", nullptr, "zoom", "Z"}});
  writer.Write(
      {{folder / "a.dat", text, "\r\nend", "A"}, {folder / "z.dat", nullptr, "zoom2", "Z"}});
  writer.Finish();
  EXPECT_EQ(FileText(folder / "a.dat"), *text + "\r\nend");
  EXPECT_EQ(FileText(folder / "z.dat"), "zoom2");
  EXPECT_FALSE(writer.TakeFailure());
  EXPECT_EQ(text.use_count(), 1);
}

// Once Abandon returns, the caller may change its text in place: the writer
// holds no share of it, whether the set was waiting or under way.
TEST(PreviewWriter, AbandonLetsGoOfTheTextAtOnce) {
  TempFolder folder;
  auto text = std::make_shared<const std::string>(64 * kPreviewPart, 'x');
  PreviewWriter writer;
  for (int i = 0; i < 20; ++i) {
    writer.Write({{folder / "a.dat", text, "\r\n", "A"}});
    writer.Abandon();
    EXPECT_EQ(text.use_count(), 1) << i;
  }
  writer.Finish();
  writer.Write({{folder / "a.dat", nullptr, "after", "A"}});
  writer.Finish();
  EXPECT_EQ(FileText(folder / "a.dat"), "after");
}

TEST(PreviewWriter, AFailedFileEndsItsSetAndIsToldOnce) {
  TempFolder folder;
  PreviewWriter writer;
  writer.Write({{folder / "missing/a.dat", nullptr, "a", "Error in A"},
                {folder / "z.dat", nullptr, "z", "Error in Z"}});
  writer.Finish();
  const std::optional<PreviewWriter::Failure> failure = writer.TakeFailure();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->failure, "Error in A");
  EXPECT_EQ(failure->error.rfind("cannot write " + folder / "missing/a.dat" + ": ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder / "z.dat"));
  EXPECT_FALSE(writer.TakeFailure());
}

// A viewer that reads the file while a set is written finds the last text
// or the new one, whole, never a part; a set given up leaves the last text.
TEST(PreviewWriter, AReaderOnlyEverFindsAWholeText) {
#ifdef _WIN32
  // Windows replaces a file only in a moment when no reader holds it open
  // (the writer tries again for a while); a reader that opens it without a
  // pause, as this one does, can hold the new text off for good.
  GTEST_SKIP() << "a file held open without a pause cannot be replaced on Windows";
#endif
  TempFolder folder;
  const std::string path = folder / "a.dat";
  auto first = std::make_shared<const std::string>(8 * kPreviewPart, 'a');
  auto second = std::make_shared<const std::string>(8 * kPreviewPart, 'b');
  PreviewWriter writer;
  writer.Write({{path, first, "\r\n", "A"}});
  writer.Finish();
  writer.Write({{path, second, "\r\n", "A"}});
  std::set<std::string> seen;
  // Read while the second text is written, until it is there (a bound ends
  // a write that never comes).
  for (int read = 0; read < 200 || (!seen.count("second") && read < 1'000'000); ++read) {
    const std::string text = FileText(path);
    seen.insert(text == *first + "\r\n" ? "first" : text == *second + "\r\n" ? "second" : "part");
  }
  EXPECT_EQ(seen.count("part"), 0u);
  EXPECT_EQ(seen.count("second"), 1u);
  writer.Write({{path, first, "\r\n", "A"}});
  writer.Abandon();
  writer.Finish();
  const std::string left = FileText(path);
  EXPECT_TRUE(left == *first + "\r\n" || left == *second + "\r\n");
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(PreviewWriter, AReadOnlyFileIsNotReplaced) {
  TempFolder folder;
  const std::string path = folder / "a.dat";
  WriteText(path, "keep");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  const std::optional<std::string> error = WritePreviewFile(path, {"new"});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->rfind("cannot write " + path + ": ", 0), 0u) << *error;
  EXPECT_EQ(FileText(path), "keep");
}

}  // namespace
}  // namespace quillon::testing
