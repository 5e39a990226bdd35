// The Windows side of quillon-gen's batch words: the POSIX cases are in
// gen_batch_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/batch_words.h"
#include "gen_runner.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

// A batch line reads as the same words on a Windows command line: a path
// keeps its backslashes unquoted, and in quotes with its blanks.
TEST(WindowsPrograms, BatchWordsSplitAsTheCommandLineSplitsThem) {
  TempFolder folder;
  std::string windowsPath = folder.Path();
  std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
  WriteText(folder / "batch.txt", "--type circle -d " + windowsPath +
                                      "\\p\r\n"
                                      "--type disc -d \"" +
                                      windowsPath + "\\with blank\\\\\"\r\n");
  const GenResult r = RunGen({"--batch", folder / "batch.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Exists(folder / "p/1-4edge.dat"));
  EXPECT_TRUE(Exists(folder / "with blank/1-4disc.dat"));

  std::string error;
  const auto words = cli::SplitWords("-d C:\\ldraw\\p 'a b'", error);
  ASSERT_TRUE(words) << error;
  EXPECT_EQ(*words, (std::vector<std::string>{"-d", "C:\\ldraw\\p", "'a", "b'"}));
}

}  // namespace
}  // namespace quillon::testing
