// quillon-view --check and the exits of a file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gen_runner.h"
#include "temp_folder.h"

namespace quillon {
namespace {

using testing::RunProgram;
using testing::TempFolder;

// The edge is not beside the part and is made on the way: it counts among the 2 files and brings
// the 16 lines, but only the part itself is checked. The output is compared whole, so its wording
// and the order of its lines are fixed here.
TEST(ViewCheck, CleanFileExitsZeroWithCounts) {
  TempFolder folder;
  std::ofstream(folder / "m.dat")
      << "0 Test Part\n0 Name: m.dat\n0 Author: Ann Author [ann]\n"
         "0 !LDRAW_ORG Unofficial_Part\n"
         "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n\n"
         "0 BFC CERTIFY CCW\n\n"
         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 4-4edge.dat\n4 16 0 0 0 1 0 0 1 0 1 0 0 1\n";
  const auto r = RunProgram(QUILLON_VIEW_PATH, {folder / "m.dat", "--check"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  const std::string file = folder / "m.dat";
  EXPECT_EQ(r.out,
            file +
                ": files 2, references 1, lines 16, triangles 0, quads 1, conditional lines 0\n"
                "generated: 4-4edge.dat\n"
                "checked 1 file: 0 errors, 0 warnings\n");
}

TEST(ViewCheck, FindingsExitOne) {
  TempFolder folder;
  // The lines end in a carriage return and a line feed, and the messages expected below must not
  // carry the carriage return along.
  std::ofstream(folder / "m.dat") << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 gone.dat\r\n9 what\r\n";
  // The library folder named here is never created, so gone.dat cannot be found in it.
  const auto r =
      RunProgram(QUILLON_VIEW_PATH, {folder / "m.dat", "--check", "--library", folder / "none"});
  EXPECT_EQ(r.status, 1);
  const std::string file = folder / "m.dat";
  EXPECT_NE(r.out.find(file + ":1: error: unresolved-reference: gone.dat: not found\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(file + ":2: error: not-understood: unknown line type: 9 what\n"),
            std::string::npos)
      << r.out;
}

// A missing file is tried with a check and with a picture, then a folder is given where a file
// belongs.
TEST(ViewCheck, MissingOrUnreadableFileExitsTwoWithOneLine) {
  TempFolder folder;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{folder / "missing.dat", "--check"},
        std::vector<std::string>{folder / "missing.dat", "-o", folder / "p.png"},
        std::vector<std::string>{folder.Path(), "--check"}}) {
    const auto r = RunProgram(QUILLON_VIEW_PATH, args);
    EXPECT_EQ(r.status, 2);
    // One line feed means one line of message, and a search from position 0 that returns 0 means
    // the text starts with the program's name.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("quillon-view: ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "p.png"));
}

// No file, a size without its height, and a view name that does not exist. Status 2 keeps these
// apart from findings, which exit with 1.
TEST(ViewCheck, UsageErrorsExitTwo) {
  EXPECT_EQ(RunProgram(QUILLON_VIEW_PATH, {}).status, 2);
  EXPECT_EQ(RunProgram(QUILLON_VIEW_PATH, {"x.dat", "--size", "800"}).status, 2);
  EXPECT_EQ(RunProgram(QUILLON_VIEW_PATH, {"x.dat", "--view", "up"}).status, 2);
}

}  // namespace
}  // namespace quillon
