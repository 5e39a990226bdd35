// quillon-check as a user runs it: folders searched, findings sorted by file
// and line, its exits, JSON read back, the checks that need the whole model
// (colours, singular matrices), and primitives compared with Quillon's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "gen_runner.h"
#include "generation/types/primitive_types.h"
#include "json_reader.h"
#include "ldraw/model.h"
#include "ldraw/part_checks.h"
#include "temp_folder.h"

namespace quillon {
namespace {

using testing::Json;
using testing::JsonReader;
using testing::RunProgram;
using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kPlacement = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ";

// A part file with a header the library accepts, then `body`.
std::string Part(const std::string& name, const std::string& body,
                 const std::string& type = "Unofficial_Part") {
  // A subpart's title starts with ~.
  const std::string title =
      type.find("Subpart") == std::string::npos ? "A Test Part" : "~A Test Part";
  return "0 " + title + "\n0 Name: " + name + "\n0 Author: Ann Author [ann]\n0 !LDRAW_ORG " + type +
         "\n0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n\n0 BFC CERTIFY CCW\n\n" + body;
}

void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  testing::WriteText(path, text);
}

testing::GenResult Check(const std::vector<std::string>& args) {
  return RunProgram(QUILLON_CHECK_PATH, args);
}

// A folder of parts: one clean, one with an error on line 10, and a model
// (.ldr: no header checks) with a warning; a text file that is passed over.
struct PartsFolder {
  PartsFolder() {
    Write(folder / "parts/good.dat", Part("good.dat", kPlacement + "s\\sub.dat\n"));
    Write(folder / "parts/s/sub.dat",
          Part("s\\sub.dat", "3 16 0 0 0 1 0 0 0 0 1\n", "Unofficial_Subpart"));
    Write(folder / "parts/bad.dat",
          Part("bad.dat", "3 16 0 0 0 1 0 0 0 0 1\n" + kPlacement + "nowhere.dat\n"));
    Write(folder / "models/m.ldr",
          "0 BFC NOCERTIFY\n" + kPlacement + "good.dat\n");  // from the library
    Write(folder / "notes.txt", "9 not LDraw\n");
  }
  TempFolder folder;
};

TEST(CheckCommand, SearchesFoldersAndSortsByFileAndLine) {
  if (!testing::FoundNamesUseSlashes())
    GTEST_SKIP() << "found names are joined with backslashes here";
  PartsFolder set;
  const auto r = Check({set.folder.Path(), "--library", set.folder.Path(), "--counts", "--pedantic",
                        "--ignore", "line-ends"});
  EXPECT_EQ(r.status, 1) << r.err;
  const std::string root = set.folder.Path() + "/";
  EXPECT_EQ(
      r.out,
      root +
          "models/m.ldr: files 3, references 2, lines 0, triangles 1, quads 0, conditional lines "
          "0\n" +
          root + "models/m.ldr:1: warning: bfc-nocertify: the file is not BFC certified\n" + root +
          "parts/bad.dat: files 1, references 1, lines 0, triangles 1, quads 0, conditional lines "
          "0\n" +
          root + "parts/bad.dat:10: error: unresolved-reference: nowhere.dat: not found\n" + root +
          "parts/good.dat: files 2, references 1, lines 0, triangles 1, quads 0, conditional lines "
          "0\n" +
          root +
          "parts/s/sub.dat: files 1, references 0, lines 0, triangles 1, quads 0, conditional "
          "lines 0\n"
          "library: " +
          set.folder.Path() +
          "\n"
          "checked 4 files: 1 error, 1 warning\n");
  EXPECT_EQ(r.err, "");
  // The same on one thread as on many.
  EXPECT_EQ(Check({set.folder.Path(), "--library", set.folder.Path(), "--counts", "--pedantic",
                   "--ignore", "line-ends", "-j", "1"})
                .out,
            r.out);
}

TEST(CheckCommand, ExitStatus) {
  PartsFolder set;
  const std::string good = set.folder / "parts/good.dat", model = set.folder / "models/m.ldr";
  const std::string bad = set.folder / "parts/bad.dat";
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{good}, 0},                                               // clean
      {{model, "--library", set.folder.Path()}, 0},              // warnings only
      {{model, "--library", set.folder.Path(), "--werror"}, 0},  // NOCERTIFY is allowed
      {{model, "--library", set.folder.Path(), "--werror", "--pedantic"}, 1},  // warnings count
      {{model, "--library", set.folder.Path(), "--werror", "--select", "bfc-nocertify"}, 1},
      {{model, "--library", set.folder.Path(), "--werror", "--pedantic", "--ignore",
        "bfc-nocertify"},
       0},
      {{bad, "--ignore", "unresolved-reference,library-missing"}, 0},
      {{good, "--select", "no-such-code"}, 2},
      {{bad, good}, 1},                      // an error
      {{good, set.folder / "gone.dat"}, 2},  // a named file missing: the others still checked
      {{"/dev/null"}, 2},                    // not a file
      {{good, "--format", "xml"}, 2},        // usage
      {{}, 2},
      {{good, "-j", "0"}, 2},
  };
  for (const Case& c : cases) {
    const auto r = Check(c.args);
    EXPECT_EQ(r.status, c.status) << ::testing::PrintToString(c.args) << r.out << r.err;
  }
  const auto missing = Check({good, set.folder / "gone.dat", "--library", set.folder.Path()});
  EXPECT_EQ(missing.err,
            "quillon-check: " + set.folder / "gone.dat" + ": No such file or directory\n");
  EXPECT_EQ(missing.out,
            "library: " + set.folder.Path() + "\nchecked 1 file: 0 errors, 0 warnings\n");
}

TEST(CheckCommand, JsonReadsBackAsTheTextSays) {
  if (!testing::FoundNamesUseSlashes())
    GTEST_SKIP() << "found names are joined with backslashes here";
  PartsFolder set;
  const auto r = Check({set.folder.Path(), "--library", set.folder.Path(), "--format", "json",
                        "--counts", "--pedantic", "--ignore", "line-ends"});
  EXPECT_EQ(r.status, 1);
  const Json json = JsonReader(r.out).Document();
  const Json& all = json["diagnostics"];
  ASSERT_EQ(all.items.size(), 2u) << r.out;
  EXPECT_EQ(all[0]["file"].text, set.folder / "models/m.ldr");
  EXPECT_EQ(all[0]["line"].number, 1);
  EXPECT_EQ(all[0]["severity"].text, "warning");
  EXPECT_EQ(all[0]["code"].text, "bfc-nocertify");
  EXPECT_EQ(all[1]["code"].text, "unresolved-reference");
  EXPECT_EQ(all[1]["message"].text, "nowhere.dat: not found");
  EXPECT_EQ(json["summary"]["files"].number, 4);
  EXPECT_EQ(json["summary"]["errors"].number, 1);
  EXPECT_EQ(json["summary"]["warnings"].number, 1);
  EXPECT_EQ(json["summary"]["library"].text, set.folder.Path());
  EXPECT_EQ(json["counts"][2]["counts"]["references"].number, 1);
}

TEST(CheckCommand, JsonStringsStayValid) {
  TempFolder folder;
  // A quote, a backslash, an escape character and a byte that is no UTF-8.
  Write(folder / "m.ldr", "9 \"quoted\" back\\slash \x1b \xff\n");
  const auto r = Check({folder / "m.ldr", "--format", "json"});
  const Json json = JsonReader(r.out).Document();
  EXPECT_EQ(json["diagnostics"][0]["message"].text,
            "unknown line type: 9 \"quoted\" back\\slash \\x1b \\xff");
}

// No run that could not check what it was asked says it did.
TEST(CheckCommand, NamesTheLibraryAndSaysWhenReferencesNeedOneThatIsMissing) {
  TempFolder folder;
  Write(folder / "alone.dat", Part("alone.dat", "3 16 0 0 0 1 0 0 0 0 1\n"));
  Write(folder / "stud.dat",
        Part("stud.dat", kPlacement + "stud4.dat\n"));  // only a library has it
  Write(folder / "edge.dat",
        Part("edge.dat", kPlacement + "4-4edge.dat\n"));  // Quillon makes one up
  Write(folder / "lib/p/4-4edge.dat", "2 24 1 0 0 0 0 1\n");
  const std::string none = folder / "no-library";
  const auto alone = Check({folder / "alone.dat", "--library", none});
  EXPECT_EQ(alone.status, 0) << alone.out;
  EXPECT_EQ(alone.out, "library: none\nchecked 1 file: 0 errors, 0 warnings\n");
  const auto missing =
      Check({folder / "stud.dat", folder / "edge.dat", folder / "alone.dat", "--library", none});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(
      missing.out.find(
          "\nerror: library-missing: no LDraw library was found (--library, LDRAWDIR, the LDrawDir "
          "setting, ~/ldraw, /usr/share/ldraw), and 2 files reference what only a library "
          "holds\nlibrary: none\n"
          "checked 3 files: 2 errors, 0 warnings\n"),
      std::string::npos)
      << missing.out;
  const Json json =
      JsonReader(Check({folder / "edge.dat", "--library", none, "--format", "json"}).out)
          .Document();
  EXPECT_EQ(json["diagnostics"][0]["code"].text, "library-missing");
  EXPECT_EQ(json["diagnostics"][0]["file"].text, "");
  EXPECT_EQ(json["summary"]["library"].kind, Json::Kind::Null);
  const auto found = Check({folder / "edge.dat", "--library", folder / "lib"});
  EXPECT_EQ(found.status, 0) << found.out;
  EXPECT_EQ(found.out, "library: " + folder / "lib" + "\nchecked 1 file: 0 errors, 0 warnings\n");
}

TEST(CheckCommand, LinkLoopsAndLinksToPipesAreFindingsOnTheReference) {
  if (!testing::FoundNamesUseSlashes()) GTEST_SKIP() << "no symbolic links here";
  TempFolder folder;
  fs::create_symlink("b.dat", folder / "a.dat");
  fs::create_symlink("a.dat", folder / "b.dat");
  fs::create_symlink("/dev/stdin", folder / "stdin.dat");
  Write(folder / "main.ldr", kPlacement + "a.dat\n" + kPlacement + "stdin.dat\n");
  Write(folder / "other.ldr", kPlacement + "B.DAT\n");
  for (const char* threads : {"1", "2"}) {
    const auto r = Check(
        {folder / "main.ldr", folder / "other.ldr", "-j", threads, "--library", folder.Path()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find(
                  folder /
                  "main.ldr:1: error: reference-loop: a.dat: Too many levels of symbolic links\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(folder / "main.ldr:2: error: not-a-file: stdin.dat is a"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(folder / "other.ldr:1: error: reference-loop: B.DAT: "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("checked 2 files: 3 errors"), std::string::npos) << r.out;
  }
  // Named on the command line, a loop cannot be read.
  const auto named = Check({folder / "a.dat", "--library", folder.Path()});
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.err,
            "quillon-check: " + folder / "a.dat" + ": Too many levels of symbolic links\n");
}

TEST(CheckCommand, WhatCannotBeReadOrWrittenExitsTwo) {
  TempFolder folder;
  Write(folder / "good.dat", Part("good.dat", "3 16 0 0 0 1 0 0 0 0 1\n"));
  const auto full =
      RunProgram(QUILLON_CHECK_PATH, {folder / "good.dat", "--library", folder.Path()}, "LC_ALL=C",
                 "/dev/full");
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "quillon-check: cannot write the report: No space left on device\n");
  if (testing::RunningAsRoot() || !testing::PermissionsCanHideFiles())
    GTEST_SKIP() << "every folder reads here";
  Write(folder / "closed/inner.dat", Part("inner.dat", ""));
  fs::permissions(folder / "closed", fs::perms::none);
  const auto closed = Check({folder / "closed", folder / "good.dat", "--library", folder.Path()});
  fs::permissions(folder / "closed", fs::perms::owner_all);
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(closed.err, "quillon-check: " + folder / "closed" + ": Permission denied\n");
  EXPECT_NE(closed.out.find("checked 1 file"), std::string::npos) << closed.out;
}

// At most 1,000 findings of each code a file, the rest counted.
TEST(CheckCommand, EveryCodeIsCappedForEachFile) {
  TempFolder folder;
  std::string body;
  for (int i = 0; i < 1500; ++i) body += "2 24 0 0 0 0 0 0\n";
  Write(folder / "many.dat", Part("many.dat", body));
  const auto r = Check({folder / "many.dat", "--library", folder.Path(), "--format", "json"});
  EXPECT_EQ(r.status, 1);
  const Json json = JsonReader(r.out).Document();
  EXPECT_EQ(json["diagnostics"].items.size(), 1000u);
  EXPECT_EQ(json["omitted"][0]["count"].number, 1999);  // 500 degenerate lines, 1499 duplicates
  EXPECT_EQ(json["summary"]["errors"].number, 1500);
  EXPECT_EQ(json["summary"]["warnings"].number, 1499);
}

// Names as they are: JSON stays valid UTF-8 and keeps a name's bytes; text
// escapes what would split a line or drive the terminal.
TEST(CheckCommand, AnyNameIsShownExactly) {
  if (!testing::FoundNamesUseSlashes()) GTEST_SKIP() << "such names are not allowed here";
  TempFolder folder;
  const std::string names[] = {"a\xff.ldr", "a\xfe.ldr", "s\xed\xa0\x80.ldr",
                               "new\nline\x1b[2J.ldr"};
  for (const std::string& name : names) Write(folder / name, "2 24 0 0 0 0 0 0\n");
  const auto text = Check({folder.Path(), "--library", folder.Path()});
  const std::string root = folder.Path() + "/";
  EXPECT_EQ(text.out,
            root + "a\\xfe.ldr:1: error: degenerate-line: line's ends coincide\n" + root +
                "a\\xff.ldr:1: error: degenerate-line: line's ends coincide\n" + root +
                "new\\x0aline\\x1b[2J.ldr:1: error: degenerate-line: line's ends coincide\n" +
                root +
                "s\\xed\\xa0\\x80.ldr:1: error: degenerate-line: line's ends coincide\n"
                "library: " +
                folder.Path() + "\nchecked 4 files: 4 errors, 0 warnings\n");
  const auto r = Check({folder.Path(), "--library", folder.Path(), "--format", "json", "--counts"});
  const Json json = JsonReader(r.out).Document();
  for (size_t i = 0; i < 4; ++i) {
    const Json& d = json["diagnostics"][i];
    std::string bytes;
    if (d.members.count("file_bytes"))
      for (size_t k = 0; k < d["file_bytes"].text.size(); k += 2)
        bytes += static_cast<char>(std::stoi(d["file_bytes"].text.substr(k, 2), nullptr, 16));
    else
      bytes = d["file"].text;
    EXPECT_EQ(bytes, root + std::string(i == 0   ? names[1]
                                        : i == 1 ? names[0]
                                        : i == 2 ? names[3]
                                                 : names[2]));
    EXPECT_EQ(d.members.count("file_bytes"), i == 2 ? 0u : 1u);
  }
  EXPECT_EQ(json["diagnostics"][0]["file"].text,
            root + "a\ufffd.ldr");  // readable beside the bytes
  EXPECT_NE(r.out.find("\"counts\": [\n  {\"file\": "), std::string::npos);
  EXPECT_EQ(r.out.find("\xed\xa0"), std::string::npos);  // a surrogate is no UTF-8
}

// A baseline leaves out what an earlier run found, however many times,
// names that are not UTF-8 included; what is new is still reported.
TEST(CheckCommand, BaselineReportsOnlyNewFindings) {
  TempFolder folder;
  const std::string odd = testing::FoundNamesUseSlashes() ? "odd\xff.ldr" : "odd.ldr";
  Write(folder / "a.ldr", "2 24 0 0 0 0 0 0\n2 24 1 1 1 1 1 1\n");
  Write(folder / odd, "2 24 0 0 0 0 0 0\n");
  const auto before = Check({folder.Path(), "--library", folder.Path(), "--format", "json"});
  ASSERT_EQ(before.status, 1);
  testing::WriteText(folder / "base.json", before.out);
  const auto same =
      Check({folder.Path(), "--library", folder.Path(), "--baseline", folder / "base.json"});
  EXPECT_EQ(same.status, 0) << same.out;
  EXPECT_EQ(same.out, "library: " + folder.Path() + "\nchecked 2 files: 0 errors, 0 warnings\n");
  // A third such line, and a new kind of fault: only those.
  Write(folder / "a.ldr",
        "2 24 0 0 0 0 0 0\n2 24 1 1 1 1 1 1\n2 24 2 2 2 2 2 2\n3 16 0 0 0 1 0 0 2 0 0\n");
  const auto later =
      Check({folder / "a.ldr", "--library", folder.Path(), "--baseline", folder / "base.json"});
  EXPECT_EQ(later.status, 1);
  EXPECT_EQ(
      later.out,
      folder / "a.ldr" + ":3: error: degenerate-line: line's ends coincide\n" + folder / "a.ldr" +
          ":4: error: degenerate-triangle: triangle's angle at its point 2 is 180.0 degrees: its "
          "points lie on one line\nlibrary: " +
          folder.Path() + "\nchecked 1 file: 2 errors, 0 warnings\n");
  testing::WriteText(folder / "bad.json", "{\"diagnostics\": [");
  const auto bad = Check({folder / "a.ldr", "--baseline", folder / "bad.json"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "quillon-check: " + folder / "bad.json" + ": not a JSON report of quillon-check\n");
}

// A baseline's names match as the system matches names: on Windows one
// file named with "\\" or "/" and in any case, elsewhere only the same name.
TEST(CheckCommand, BaselineNamesMatchAsTheSystemNamesFiles) {
  TempFolder folder;
  Write(folder / "a.ldr", "2 24 0 0 0 0 0 0\n");
  // The name with backslashes for slashes and in capitals, escaped for JSON.
  std::string respelt;
  for (const char c : folder / "a.ldr")
    respelt += c == '/'
                   ? std::string("\\\\")
                   : std::string(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  testing::WriteText(
      folder / "base.json",
      "{\"diagnostics\": [{\"file\": \"" + respelt +
          "\", \"code\": \"degenerate-line\", \"message\": \"line's ends coincide\"}]}");
  const auto later =
      Check({folder / "a.ldr", "--library", folder.Path(), "--baseline", folder / "base.json"});
  EXPECT_EQ(later.status, testing::FoundNamesUseSlashes() ? 1 : 0) << later.out;
}

// The fixes that cannot change the shape, as a diff and written, CR LF kept.
TEST(CheckCommand, FixesWhatIsMechanical) {
  TempFolder folder;
  const std::string faulty =
      "0 Fix me\r\n0 BFC CERTIFY CCW\r\n3 16 0 0 0 10 0 0 0 0 10\r\n3 16 0 0 10 0 0 0 10 0 "
      "0\r\n"                                                // twice
      "4 16 0 0 0 10 0 10 10 0 0 0 0 10\r\n"                 // a bow-tie
      "4 16 0 0 0 10 0 0 10 0.6 10 0 0 10\r\n"               // bent
      "2 24 1.0001 0 0 1.00019 0 0\r\n"                      // no length
      "2 24 0 0 0 1 0 0\r\n4 16 0 0 0 5 0 0 10 0 0 0 0 10";  // three in a row: no fix; no last
                                                             // line break
  Write(folder / "a.ldr", faulty);
  const auto diff = Check({folder / "a.ldr", "--diff", "--library", folder.Path()});
  EXPECT_EQ(diff.status, 1);
  const std::string name = folder / "a.ldr";
  EXPECT_EQ(
      diff.out,
      "--- " + name + "\n+++ " + name +
          "\n@@ -1,9 +1,8 @@\n 0 Fix me\r\n 0 BFC CERTIFY CCW\r\n"
          " 3 16 0 0 0 10 0 0 0 0 10\r\n-3 16 0 0 10 0 0 0 10 0 0\r\n"
          "-4 16 0 0 0 10 0 10 10 0 0 0 0 10\r\n+4 16 0 0 0 10 0 0 10 0 10 0 0 10\r\n"
          "-4 16 0 0 0 10 0 0 10 0.6 10 0 0 10\r\n+3 16 0 0 0 10 0 0 10 0.6 10\r\n"
          "+3 16 0 0 0 10 0.6 10 0 0 10\r\n-2 24 1.0001 0 0 1.00019 0 0\r\n 2 24 0 0 0 1 0 0\r\n"
          " 4 16 0 0 0 5 0 0 10 0 0 0 0 10\n\\ No newline at end of file\n");
  EXPECT_EQ(testing::FileText(name), faulty);  // --diff writes nothing
  const auto fix = Check({name, "--fix", "--library", folder.Path()});
  EXPECT_EQ(fix.status, 1);
  EXPECT_EQ(testing::FileText(name),
            "0 Fix me\r\n0 BFC CERTIFY CCW\r\n3 16 0 0 0 10 0 0 0 0 10\r\n4 16 0 0 0 10 0 0 10 0 "
            "10 0 0 10\r\n"
            "3 16 0 0 0 10 0 0 10 0.6 10\r\n3 16 0 0 0 10 0.6 10 0 0 10\r\n2 24 0 0 0 1 0 0\r\n"
            "4 16 0 0 0 5 0 0 10 0 0 0 0 10");
  // What is left is reported, on the lines of the fixed file.
  EXPECT_EQ(fix.out,
            name +
                ":8: error: degenerate-quad: quad's points 1, 2 and 3 lie on one line\nlibrary: " +
                folder.Path() + "\nchecked 1 file: 1 error, 0 warnings\n");
  EXPECT_EQ(Check({name, "--diff", "--library", folder.Path()}).status, 0);
}

// The checks that need more than one file's text.
struct ModelCheckCase {
  const char* name;
  std::string body;
  std::vector<std::pair<int, std::string>> found;  // line and code
};
void PrintTo(const ModelCheckCase& c, std::ostream* os) { *os << c.name; }

class ModelChecks : public ::testing::TestWithParam<ModelCheckCase> {};

TEST_P(ModelChecks, Find) {
  TempFolder folder;
  Write(folder / "disc.dat", "0 BFC CERTIFY CCW\n3 16 0 0 0 1 0 0 0 0 1\n");  // flat in y
  Write(folder / "old.dat",
        "0 ~Moved to disc\n0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 disc.dat\n");
  Write(folder / "wall.dat", "0 BFC CERTIFY CCW\n4 16 0 0 0 1 0 0 1 1 0 0 1 0\n");  // flat in z
  // A closed box, its faces wound counter-clockwise seen from outside.
  const std::string sides =
      "4 16 0 0 0 0 0 10 0 10 10 0 10 0\n4 16 10 0 0 10 10 0 10 10 10 10 0 10\n"
      "4 16 0 0 0 10 0 0 10 0 10 0 0 10\n4 16 0 10 0 0 10 10 10 10 10 10 10 0\n";
  const std::string bottom = "4 16 0 0 0 0 10 0 10 10 0 10 0 0\n",
                    top = "4 16 0 0 10 10 0 10 10 10 10 0 10 10\n";
  Write(folder / "box.dat", "0 BFC CERTIFY CCW\n" + sides + bottom + top);
  Write(folder / "boxcw.dat", "0 BFC CERTIFY CW\n" + sides + bottom + top);
  Write(folder / "boxnc.dat", "0 BFC NOCERTIFY\n" + sides + bottom + top);
  Write(folder / "bottom.dat", "0 BFC CERTIFY CCW\n" + bottom);
  Write(folder / "m.dat", Part("m.dat", GetParam().body));
  ldraw::Resolver resolver;
  ldraw::ColourTable colours;
  ldraw::PartChecks checks(colours, {});
  ldraw::ModelOptions options;
  options.checks = &checks;
  std::string error;
  const std::optional<ldraw::Model> m =
      ldraw::ReadModel(folder / "m.dat", resolver, colours, error, options);
  ASSERT_TRUE(m) << error;
  std::vector<std::pair<int, std::string>> found;
  for (const ldraw::Diagnostic& d : m->report.diagnostics) found.emplace_back(d.line, d.code);
  EXPECT_EQ(found, GetParam().found) << ldraw::DiagnosticsText(m->report, "m.dat");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelChecks,
    ::testing::Values(
        ModelCheckCase{
            "FlatDiscSquashedAlongItsFlatness", "1 16 0 0 0 1 0 0 0 0 0 0 0 1 disc.dat\n", {}},
        ModelCheckCase{"WallSquashedAcrossIt",
                       "1 16 0 0 0 1 0 0 0 0 0 0 0 1 wall.dat\n",
                       {{9, "singular-matrix"}}},
        ModelCheckCase{
            "WallSquashedAlongItsFlatness", "1 16 0 0 0 1 0 0 0 1 0 0 0 0 wall.dat\n", {}},
        ModelCheckCase{"SingularWithoutZeroColumn",
                       "1 16 0 0 0 1 1 0 1 1 0 0 0 1 wall.dat\n",
                       {{9, "singular-matrix"}}},
        ModelCheckCase{
            "AllZero", "1 16 0 0 0 0 0 0 0 0 0 0 0 0 disc.dat\n", {{9, "singular-matrix"}}},
        ModelCheckCase{"Regular", "1 16 0 0 0 2 0 0 0 3 0 0 0 4 wall.dat\n", {}},
        ModelCheckCase{"UnknownColour", "3 9999 0 0 0 1 0 0 0 0 1\n", {{9, "unknown-colour"}}},
        // Winding, with the references expanded.
        ModelCheckCase{"BoxWound", kPlacement + "box.dat\n", {}},
        ModelCheckCase{"BoxMirrored", "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 box.dat\n", {}},
        ModelCheckCase{"BoxInvertedIsInsideOut",
                       "0 BFC INVERTNEXT\n" + kPlacement + "box.dat\n",
                       {{0, "bfc-winding"}}},
        ModelCheckCase{"BoxCertifiedTheOtherWay", kPlacement + "boxcw.dat\n", {{0, "bfc-winding"}}},
        ModelCheckCase{"BoxNotCertified", kPlacement + "boxnc.dat\n", {}},
        ModelCheckCase{"BoxWithOneFaceReversed",
                       "4 16 0 0 0 0 0 10 0 10 10 0 10 0\n4 16 10 0 0 10 10 0 10 10 10 10 0 10\n"
                       "4 16 0 0 0 10 0 0 10 0 10 0 0 10\n4 16 0 10 0 0 10 10 10 10 10 10 10 0\n"
                       "4 16 0 0 0 10 0 0 10 10 0 0 10 0\n4 16 0 0 10 10 0 10 10 10 10 0 10 10\n",
                       {{13, "bfc-winding"}}},
        // The lid is the bottom mirrored: the mirror turns its winding over.
        ModelCheckCase{
            "BoxLidMirrored",
            "4 16 0 0 0 0 0 10 0 10 10 0 10 0\n4 16 10 0 0 10 10 0 10 10 10 10 0 10\n"
            "4 16 0 0 0 10 0 0 10 0 10 0 0 10\n4 16 0 10 0 0 10 10 10 10 10 10 10 0\n"
            "4 16 0 0 0 0 10 0 10 10 0 10 0 0\n1 16 0 0 10 1 0 0 0 1 0 0 0 -1 bottom.dat\n",
            {}},
        ModelCheckCase{"BoxLidInverted",
                       "4 16 0 0 0 0 0 10 0 10 10 0 10 0\n4 16 10 0 0 10 10 0 10 10 10 10 0 10\n"
                       "4 16 0 0 0 10 0 0 10 0 10 0 0 10\n4 16 0 10 0 0 10 10 10 10 10 10 10 0\n"
                       "4 16 0 0 0 0 10 0 10 10 0 10 0 0\n0 BFC INVERTNEXT\n1 16 0 0 10 1 0 0 0 1 "
                       "0 0 0 -1 bottom.dat\n",
                       {{15, "bfc-winding"}}},
        ModelCheckCase{"KnownAndDirectColours",
                       "3 4 0 0 0 1 0 0 0 0 1\n3 0x2FF0000 0 0 0 1 0 0 0 0 2\n",
                       {{10, "colour-not-allowed"}}},  // known, but not in a part
        ModelCheckCase{"ReferenceToAMovedFile",
                       kPlacement + "old.dat\n" + kPlacement + "disc.dat\n",
                       {{9, "reference-moved"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every type Quillon writes, at 16 and 48 divisions, is what its name says;
// one vertex moved is found on its line.
// With Older library names on in the settings, a reference to one of the
// library's older names is answered by Quillon's own stub.
TEST(CheckCommand, OlderNamesAreMadeWithTheSettingOn) {
  TempFolder folder;
  const std::string settings = "LC_ALL=C QUILLON_CONFIG_DIR=" + (folder / "settings");
  const std::string part = folder / "parts/p.dat";
  Write(part, Part("p.dat", kPlacement + "1-4edg.dat\n"));
  Write(folder / "settings/LDRAW.INI", "[Quillon]\n");
  const auto off = RunProgram(QUILLON_CHECK_PATH, {part, "--library", folder / "none"}, settings);
  EXPECT_NE(off.out.find("unresolved-reference: 1-4edg.dat: not found"), std::string::npos)
      << off.out;
  // The stub is made, and, as for any moved file, its use is reported.
  Write(folder / "settings/LDRAW.INI", "[Quillon]\nOlderNames=1\n");
  std::filesystem::create_directories(folder / "library/p");
  const auto on = RunProgram(QUILLON_CHECK_PATH, {part, "--library", folder / "library"}, settings);
  EXPECT_EQ(on.status, 0) << on.out;
  EXPECT_EQ(on.out, part +
                        ":9: warning: reference-moved: 1-4edg.dat has moved to 1-4edge\nlibrary: " +
                        (folder / "library") + "\nchecked 1 file: 0 errors, 1 warning\n");
}

// The origin markers the preview files reference are found built in, with
// no library, and shared by the threads as Quillon's primitives are.
TEST(CheckCommand, OriginMarkersAreFoundBuiltIn) {
  TempFolder folder;
  const std::string model = folder / "m.ldr";
  Write(model, "0 BFC NOCERTIFY\n" + kPlacement + "zerobase.dat\n" + kPlacement + "POINT.DAT\n");
  const auto r = Check({model, "--library", folder / "none", "--counts", "-j", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            model +
                ": files 3, references 2, lines 3, triangles 8, quads 0, conditional lines 0\n"
                "library: none\nchecked 1 file: 0 errors, 0 warnings\n");
}

TEST(CheckCommand, PrimitivesAreComparedWithQuillonsOwn) {
  TempFolder folder;
  int made = 0;
  // With the library's conventions and without, each in a library of its own.
  for (const char* conventions : {"plain", "conventions"}) {
    for (const PrimitiveType& type : PrimitiveTypes()) {
      for (const char* divisions : {"16", "48"}) {
        for (const char* segments : {"1-4", "4-4"}) {
          const std::string out =
              folder / (std::string(conventions) + (divisions[0] == '4' ? "/p/48" : "/p"));
          std::vector<std::string> args = {
              "--type", type.commandName, "--divisions", divisions, "--segments",
              segments, "--auto-reduce",  "-d",          out};
          if (conventions[0] == 'c') args.push_back("--library-conventions");
          made += RunProgram(testing::GenPath(), args).status == 0;
        }
      }
    }
  }
  ASSERT_GT(made, 120);
  const auto all = Check({folder / "plain", folder / "conventions", "--library", folder / "none"});
  EXPECT_EQ(all.out.find("primitive-differs"), std::string::npos) << all.out;

  const std::string cylinder = folder / "plain/p/48/1-4cyli.dat";
  std::string text = testing::FileText(cylinder);
  const size_t quad = text.find("\n4 16 ");
  ASSERT_NE(quad, std::string::npos);
  const int line =
      static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(quad), '\n')) + 2;
  text.replace(quad, 6, "\n4 16 9");  // the first corner's x gets a leading 9
  testing::WriteText(cylinder, text);
  const auto moved = Check({cylinder, "--library", folder / "none"});
  EXPECT_NE(
      moved.out.find(
          cylinder + ":" + std::to_string(line) +
          ": warning: primitive-differs: this line has no counterpart in the 48\\1-4cyli.dat"),
      std::string::npos)
      << moved.out;
  EXPECT_NE(moved.out.find(cylinder +
                           ": warning: primitive-differs: 1 lines of the 48\\1-4cyli.dat"),
            std::string::npos)
      << moved.out;
}

// A primitive is compared as the surface it draws: references to others
// expanded (four quarters placed round), faces however split, edges as a set.
TEST(CheckCommand, PrimitivesAreComparedAsTheirSurface) {
  TempFolder folder;
  for (const char* type : {"cylinder", "disc"})
    ASSERT_EQ(RunProgram(testing::GenPath(),
                         {"--type", type, "--segments", "4-4", "-d", folder / "made"})
                  .status,
              0);
  const std::string disc = testing::FileText(folder / "made/4-4disc.dat");
  // Its first two triangles, 0 P1 P2 and 0 P2 P3, as one quad 0 P1 P2 P3.
  const std::string pair =
      "\n3 16 0 0 0 1 0 0 0.9239 0 0.3827\r\n3 16 0 0 0 0.9239 0 0.3827 0.7071 0 0.7071\r\n";
  const size_t first = disc.find(pair);
  ASSERT_NE(first, std::string::npos) << disc;
  const std::string merged = "\n4 16 0 0 0 1 0 0 0.9239 0 0.3827 0.7071 0 0.7071\r\n";
  const std::string skewed = "\n4 16 0 0 0 1 0 0 0.9239 0 0.3827 0.5 0 0.5\r\n";
  const std::string quarters =
      "0 Cylinder 1.0\n0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 1-4cyli.dat\n"
      "1 16 0 0 0 0 0 1 0 1 0 -1 0 0 1-4cyli.dat\n1 16 0 0 0 -1 0 0 0 1 0 0 0 -1 1-4cyli.dat\n"
      "1 16 0 0 0 0 0 -1 0 1 0 1 0 0 1-4cyli.dat\n";
  struct Case {
    const char* name;
    std::string file, text;
    bool differs;
  };
  const size_t two = pair.size();
  const Case cases[] = {
      {"quarters", "4-4cyli.dat", quarters, false},
      {"three quarters", "4-4cyli.dat", quarters.substr(0, quarters.rfind("1 16")), true},
      {"merged", "4-4disc.dat", std::string(disc).replace(first, two, merged), false},
      {"skewed", "4-4disc.dat", std::string(disc).replace(first, two, skewed), true},
  };
  for (const Case& c : cases) {
    Write(folder / (std::string(c.name) + "/p/" + c.file), c.text);
    const auto r =
        Check({folder / c.name, "--library", folder / "none", "--select", "primitive-differs"});
    EXPECT_EQ(r.out.find("primitive-differs") != std::string::npos, c.differs) << c.name << "\n"
                                                                               << r.out;
  }
}

// A line the reader refuses draws nothing, so a primitive holding one is
// not the one Quillon writes: the check says so beside not-understood.
TEST(CheckCommand, APrimitiveLineNotUnderstoodIsMissingFromIt) {
  TempFolder folder;
  ASSERT_EQ(RunProgram(testing::GenPath(),
                       {"--type", "circle", "--segments", "4-4", "-d", folder / "made"})
                .status,
            0);
  const std::string made = testing::FileText(folder / "made/4-4edge.dat");
  const std::string edge = "2 24 1 0 0 0.9239 0 0.3827";
  const size_t at = made.find("\n" + edge + "\r\n");
  ASSERT_NE(at, std::string::npos) << made;
  const int line =
      static_cast<int>(std::count(made.begin(), made.begin() + static_cast<long>(at), '\n')) + 2;
  struct Case {
    std::string written, reason;
  };
  const Case cases[] = {
      {edge + " junk", "extra text after the numbers"},
      {"2 red 1 0 0 0.9239 0 0.3827", "bad colour"},
  };
  for (const Case& c : cases) {
    const std::string file = folder / "p/4-4edge.dat";
    Write(file, std::string(made).replace(at + 1, edge.size(), c.written));
    const auto r =
        Check({file, "--library", folder / "none", "--select", "primitive-differs,not-understood"});
    EXPECT_EQ(
        r.out,
        file +
            ": warning: primitive-differs: 1 lines of the 4-4edge.dat Quillon writes are missing, "
            "the first: " +
            edge + "\n" + file + ":" + std::to_string(line) + ": error: not-understood: " +
            c.reason + ": " + c.written + "\nlibrary: none\nchecked 1 file: 1 error, 1 warning\n")
        << c.written;
  }
}

// A circle rounded from the exact value (39 cos 22.5 = 36.0313) is the one
// Quillon writes from four-decimal unit values (39 x 0.9239 = 36.0321);
// 0.1 off is not.
TEST(CheckCommand, PrimitivesRoundedAnotherWayAreTheSame) {
  TempFolder folder;
  ASSERT_EQ(RunProgram(testing::GenPath(),
                       {"--type", "ring", "--size", "39", "--segments", "1-4", "-d", folder / "p"})
                .status,
            0);
  const std::string ring = folder / "p/1-4rin39.dat", made = testing::FileText(ring);
  ASSERT_NE(made.find("36.0321"), std::string::npos);
  for (const auto& [value, differs] : {std::pair{"36.0313", false}, std::pair{"36.1", true}}) {
    std::string text = made;
    for (size_t at = text.find("36.0321"); at != std::string::npos; at = text.find("36.0321", at))
      text.replace(at, 7, value);
    testing::WriteText(ring, text);
    const auto r = Check({ring, "--library", folder / "none", "--select", "primitive-differs"});
    EXPECT_EQ(r.out.find("primitive-differs") != std::string::npos, differs) << value << r.out;
    // What differs, and by how much: the four quads about the moved point.
    if (differs) {
      EXPECT_NE(
          r.out.find(
              " (and 3 more lines) has no counterpart in the 1-4rin39.dat Quillon writes (4 faces, "
              "at most 0.0679 LDU from the nearest)\n"),
          std::string::npos)
          << r.out;
    }
  }
}

}  // namespace
}  // namespace quillon
