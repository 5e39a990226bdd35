// quillon-gen --batch against the single commands its lines stand for: the
// same files, the same standard output in order, the same messages prefixed
// "line N: ", the worst exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/batch_lines.h"
#include "cli/batch_words.h"
#include "gen_runner.h"
#include "generation/types/primitive_types.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Every file under `folder`, by its path inside it (with "/" on every
// platform), with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  // The map is sorted by path, so two folders compare equal whatever order the iterator visits
  // them in. Folders themselves are not recorded, and an empty one goes unnoticed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] = FileText(entry.path().string());
  return files;
}

std::string Prefixed(const std::string& text, size_t line) {
  std::string prefixed;
  bool atStart = true;
  for (char c : text) {
    if (atStart) prefixed += "line " + std::to_string(line) + ": ";
    prefixed += c;
    atStart = c == '\n';
  }
  return prefixed;
}

// The words are split by hand in each case, so the program's own splitter is not used to work out
// what is expected of it.
struct BatchLine {
  std::string text;                // as written in the batch file
  std::vector<std::string> words;  // the command it stands for; none: not a command
};

// What the single commands give, in the order of the lines; each command's
// files are collected and removed before the next, as the batch will write
// them again.
struct SingleRuns {
  std::string out, err;
  int worst = 0;
  std::map<std::string, std::string> files;
};

// Builds the result the batch has to match by running each command in its own process, in line
// order.
SingleRuns RunSingly(const std::vector<BatchLine>& lines, const std::string& output) {
  SingleRuns runs;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Comments and blank lines run nothing but still count: the number passed to Prefixed is the
    // index in the whole list plus one, not the number of commands so far.
    if (lines[i].words.empty()) continue;
    const GenResult r = RunGen(lines[i].words);
    runs.out += r.out;
    runs.err += Prefixed(r.err, i + 1);
    runs.worst = std::max(runs.worst, r.status);
  }
  // The files are read once, after the last command. A file written by two lines is therefore seen
  // as the later one left it, which is also how the batch leaves it.
  runs.files = FilesUnder(output);
  return runs;
}

std::string BatchText(const std::vector<BatchLine>& lines) {
  std::string text;
  for (const BatchLine& line : lines) text += line.text + "\n";
  return text;
}

class GenBatchTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // This is initialised from the folder above it, so the two members must stay in this order.
  std::string out = folder / "out";
  void SetUp() override { fs::create_directories(out); }
};

// Runs the same list twice, as single commands and as one batch, and requires equal output,
// messages, status and files. The list mixes successes, refusals, a failed write and lines that
// are no commands, so it also shows that a failing line does not stop those after it.
TEST_F(GenBatchTest, EveryLineRunsAsItsOwnCommandWould) {
  const std::string o = out + "/";
  const std::vector<BatchLine> lines = {
      {"# every kind of ending, and lines that are no commands", {}},
      {"--type ring --size 3", {"--type", "ring", "--size", "3"}},
      {"", {}},
      {"--type cone --size 2 --divisions 48 --segments 2-4 -o " + o + "cone.dat",
       {"--type", "cone", "--size", "2", "--divisions", "48", "--segments", "2-4", "-o",
        o + "cone.dat"}},
      {"   \t ", {}},
      {"--type ring --size abc -o " + o + "refused.dat",
       {"--type", "ring", "--size", "abc", "-o", o + "refused.dat"}},
      {"--type cylinder-sloped-convex --segments 3-4",
       {"--type", "cylinder-sloped-convex", "--segments", "3-4"}},
      {"--type nosuch", {"--type", "nosuch"}},
      {"--size 3", {"--size", "3"}},
      {"-o " + o + "missing/folder/x.dat", {"-o", o + "missing/folder/x.dat"}},
      {"--type circle --segments 4 --answers y -d " + o + "parts",
       {"--type", "circle", "--segments", "4", "--answers", "y", "-d", o + "parts"}},
#ifdef _WIN32
      {"--type disc --author \"Ann \\\"the\\\" Author\" --rlz -o \"" + o +
           "a disc.dat\"  # a comment",
       {"--type", "disc", "--author", "Ann \"the\" Author", "--rlz", "-o", o + "a disc.dat"}},
#else
      {"--type disc --author 'Ann \"the\" Author' --rlz -o '" + o + "a disc.dat'  # a comment",
       {"--type", "disc", "--author", "Ann \"the\" Author", "--rlz", "-o", o + "a disc.dat"}},
#endif
      {"--type torus --major 4 --tube 1 --name",
       {"--type", "torus", "--major", "4", "--tube", "1", "--name"}},
      {"--type chord -o -", {"--type", "chord", "-o", "-"}},
#ifdef _WIN32
      {"--from-name 48\\1-4con109.dat --library-conventions -d " + o + "library",
       {"--from-name", "48\\1-4con109.dat", "--library-conventions", "-d", o + "library"}},
#else
      {"--from-name '48\\1-4con109.dat' --library-conventions -d " + o + "library",
       {"--from-name", "48\\1-4con109.dat", "--library-conventions", "-d", o + "library"}},
#endif
      {"--from-name nosuch.dat", {"--from-name", "nosuch.dat"}},
      {"--from-name 48/4-4ri10 --older-names --library-conventions -d " + o + "library",
       {"--from-name", "48/4-4ri10", "--older-names", "--library-conventions", "-d",
        o + "library"}},
      {"--from-name 1-4edg.dat", {"--from-name", "1-4edg.dat"}},
#ifdef _WIN32
      {"--winding-text \"$HOME %PATH% *\" --type circle",
       {"--winding-text", "$HOME %PATH% *", "--type", "circle"}},
#else
      {"--winding-text \"\\$HOME *\" --type circle",
       {"--winding-text", "$HOME *", "--type", "circle"}},
#endif
      {"--version", {"--version"}},
  };
  const SingleRuns singly = RunSingly(lines, out);
  // The batch must start from an empty folder as the single commands did. Files left over from
  // them would make the comparison pass even if the batch wrote nothing.
  fs::remove_all(out);
  fs::create_directories(out);
  WriteText(folder / "batch.txt", BatchText(lines));

  const GenResult batch = RunGen({"--batch", folder / "batch.txt"});
  EXPECT_EQ(batch.out, singly.out);
  EXPECT_EQ(batch.err, singly.err);
  EXPECT_EQ(batch.status, singly.worst);
  // The equality above would also hold if both sides went wrong in the same way; the fixed 2 makes
  // sure that refused lines really were among the cases.
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(FilesUnder(out), singly.files);
  // The cases mean what they say: files were written, and lines refused.
  EXPECT_EQ(singly.files.count("cone.dat"), 1u);
  // The name has a blank in it, so the file exists only if the quoted word stayed in one piece.
  EXPECT_EQ(singly.files.count("a disc.dat"), 1u);
  EXPECT_EQ(singly.files.count("refused.dat"), 0u);
  // The "48\" of the requested name does not become a folder on disk.
  EXPECT_EQ(singly.files.count("library/1-4con109.dat"), 1u);
  EXPECT_NE(batch.err.find("line 8: "), std::string::npos);
}

// The status is the highest of any line, not the last: a failed write (1) followed by a success
// gives 1, and followed by a refused line (2) gives 2. A batch without commands gives 0.
TEST_F(GenBatchTest, TheWorstStatusOfTheLinesIsTheBatchs) {
  struct Case {
    const char* batch;
    int status;
  };
  for (const Case& c :
       {Case{"--type ring\n", 0}, Case{"-o /nonexistent/dir/x.dat\n--type ring\n", 1},
        Case{"-o /nonexistent/dir/x.dat\n--size 3\n", 2}, Case{"# nothing\n\n", 0}}) {
    WriteText(folder / "batch.txt", c.batch);
    // Even a batch that would end with 0 is refused as soon as another option stands beside
    // --batch.
    EXPECT_EQ(RunGen({"--batch", folder / "batch.txt", "--type", "ring"}).status,
              2);  // nothing else
    // The ring's text goes to the null device, as only the status matters here; messages are still
    // collected for the failure text.
    const GenResult r = RunGen({"--batch", folder / "batch.txt"}, "LC_ALL=C", "/dev/null");
    EXPECT_EQ(r.status, c.status) << c.batch << r.err;
  }
}

// A carriage return left on a line would become part of its last word: the size would read "3\r",
// and "-\r" would no longer mean standard output.
TEST_F(GenBatchTest, StandardInputAndCrLfLinesAreBatchesToo) {
  WriteText(folder / "batch.txt", "--type ring --size 3\r\n--type disc -o -\r\n");
  const GenResult fromFile = RunGen({"--batch", folder / "batch.txt"});
  EXPECT_EQ(fromFile.status, 0) << fromFile.err;
  if (HasPosixShell()) {
    // The shell is needed only for the redirection that makes the batch file the standard input of
    // "--batch -".
    const GenResult fromInput =
        RunProgram("/bin/sh", {"-c", ShellQuote(GenPath()) + " --batch - < " +
                                         ShellQuote(folder / "batch.txt")});
    EXPECT_EQ(fromInput.out, fromFile.out);
  }
  // The outputs follow each other with nothing between them, so the batch adds no separator of its
  // own.
  EXPECT_EQ(fromFile.out, RunGen({"--type", "ring", "--size", "3"}).out +
                              RunGen({"--type", "disc", "-o", "-"}).out);
}

TEST_F(GenBatchTest, LinesThatAreNoCommandLineAndBatchesThatCannotBeRead) {
#ifdef _WIN32
  // A Windows command line refuses no quoting.
  WriteText(folder / "batch.txt", "--batch other.txt\n--type disc --name\n");
  const GenResult r = RunGen({"--batch", folder / "batch.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "1-4disc.dat\n");
  EXPECT_EQ(r.err, "line 1: quillon-gen: --batch cannot be used in a batch line\n");
#else
  WriteText(
      folder / "batch.txt",
      "--type ring --author 'no end\n--batch other.txt\n--type disc --name\n--author \"x\\\n");
  const GenResult r = RunGen({"--batch", folder / "batch.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "1-4disc.dat\n");
  EXPECT_EQ(r.err,
            "line 1: quillon-gen: a single quote is not closed\n"
            "line 2: quillon-gen: --batch cannot be used in a batch line\n"
            "line 4: quillon-gen: a double quote is not closed\n");
#endif

  // When the batch cannot be opened there is no line to blame, so the message has no "line N: "
  // before it. The status is 2, unlike the 1 of a target that cannot be written.
  const GenResult missing = RunGen({"--batch", folder / "none.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "quillon-gen: cannot read the batch " + (folder / "none.txt") +
                             ": No such file or directory\n");
  const GenResult isFolder = RunGen({"--batch", folder.Path()});
  EXPECT_EQ(isFolder.status, 2);
  EXPECT_EQ(isFolder.err,
            "quillon-gen: cannot read the batch " + folder.Path() + ": it is a folder\n");
}

// The lines a batch cannot run: a NUL byte (which would cut a word short),
// a line longer than any command line (read no further), a batch that is no
// text at all.
TEST_F(GenBatchTest, LinesWithANulByteOrWithoutBoundAreRefused) {
  // The zero byte is added as a string of length one because a plain literal would end at it. A
  // program that cut the word there would write a file named "n" into the folder checked below.
  const std::string nul = "--type ring -o " + out + "/n" + std::string(1, '\0') + "ul.dat\n";
  WriteText(folder / "with-zero-byte.txt", nul + "--type disc --name\n");
  const GenResult r = RunGen({"--batch", folder / "with-zero-byte.txt"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "line 1: quillon-gen: the line holds a NUL byte\n");
  // The refusal concerns its own line only, and the next line still runs.
  EXPECT_EQ(r.out, "1-4disc.dat\n");
  EXPECT_TRUE(fs::is_empty(out)) << "no file named by the word's first part";

  // A comment line exactly at the bound is a line; one byte more is not.
  const std::string longest = "#" + std::string(cli::kMaxBatchLineBytes - 1, 'x') + "\n";
  WriteText(folder / "long.txt",
            "--type disc --name\n" + longest + "#" + longest + "--type ring --name\n");
  const GenResult cut = RunGen({"--batch", folder / "long.txt"});
  EXPECT_EQ(cut.status, 2);
  EXPECT_EQ(cut.out, "1-4disc.dat\n");
  // The message spells out the bound, so a change of kMaxBatchLineBytes needs a change of this
  // text too.
  EXPECT_EQ(
      cut.err,
      "quillon-gen: line 3 of the batch is longer than 65536 bytes; it and the lines after it "
      "are not run\n");
#ifndef _WIN32
  // The device never ends and never gives a newline, so this run finishes only because reading
  // stops at the bound. The length is reported, not the zero bytes.
  const GenResult zeros = RunGen({"--batch", "/dev/zero"});
  EXPECT_EQ(zeros.status, 2);
  EXPECT_EQ(
      zeros.err,
      "quillon-gen: line 1 of the batch is longer than 65536 bytes; it and the lines after it "
      "are not run\n");
  // A file that fails its first read (its offset 0 is no mapped memory).
  const GenResult unreadable = RunGen({"--batch", "/proc/self/mem"});
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.err, "quillon-gen: cannot read the batch past line 0\n");
#endif
}

// The views are given their lengths because one made from the literal alone would end at the zero
// byte. The second line shows that a comment is refused as well.
TEST(BatchWordsTest, ALineWithANulByteHasNoWords) {
  for (std::string_view line :
       {std::string_view("-o n\0ul.dat", 12), std::string_view("# \0", 3)}) {
    std::string error;
    EXPECT_FALSE(cli::SplitWords(line, error));
    EXPECT_EQ(error, "the line holds a NUL byte");
  }
}

// Backslashes are special only before a double quote: each pair gives one, and an odd one left
// over makes the quote an ordinary character. So three and a quote give \" in the word, two and a
// quote give one backslash and close the quotes, and the two that begin a server path stay two. A
// doubled quote inside quotes gives one quote.
TEST(BatchWordsTest, SplitsAsTheWindowsCommandLineSplitsArguments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {" \t ", {}},
      {"# a comment", {}},
      {"-d C:\\ldraw\\p  -o \\\\server\\share\\x.dat",
       {"-d", "C:\\ldraw\\p", "-o", "\\\\server\\share\\x.dat"}},
      {"\"C:\\Program Files\\ldraw\\\\\" next", {"C:\\Program Files\\ldraw\\", "next"}},
      {"a\\\"b \"c\\\\\\\"d\"", {"a\"b", "c\\\"d"}},
      {"\"say \"\"hi\"\"\" \"\"", {"say \"hi\"", ""}},
      {"'single quotes' are\tplain", {"'single", "quotes'", "are", "plain"}},
      {"pre\"fix ed\"post a#b", {"prefix edpost", "a#b"}},
      {"\"open to the end", {"open to the end"}},
      {"trailing\\", {"trailing\\"}},
      {"$HOME %PATH% ~ *", {"$HOME", "%PATH%", "~", "*"}},
  };
  // The function takes no error text: an open quote simply runs to the end of the line.
  for (const Case& c : cases) EXPECT_EQ(cli::SplitWindowsWords(c.line), c.words) << c.line;
}

// Inside double quotes a backslash is dropped before a quote, a dollar sign or another backslash,
// but kept before "n". A "#" starts a comment only at the start of a word, so "a#b" is one word. A
// pair of empty quotes is an empty word, not nothing.
TEST(BatchWordsTest, SplitsAsAShellSplitsPlainWordsAndQuotesExpandingNothing) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"# a comment", {}},
      {"  # an indented comment", {}},
      {"--type  ring\t--size 3", {"--type", "ring", "--size", "3"}},
      {"a#b # c", {"a#b"}},
      {"'single \"kept\" \\n' x", {"single \"kept\" \\n", "x"}},
      {"\"double \\\"escaped\\\" \\$ \\\\ \\n\"", {"double \"escaped\" $ \\ \\n"}},
      {"a\\ b \\'c", {"a b", "'c"}},
      {"''  \"\"", {"", ""}},
      {"pre'fix'\"ed\"", {"prefixed"}},
      {"$HOME ~ * `x` $(y)", {"$HOME", "~", "*", "`x`", "$(y)"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto words = cli::SplitPosixWords(c.line, error);
    // This must be an assertion that ends the test, because the next line reads the words through
    // the result.
    ASSERT_TRUE(words) << c.line << ": " << error;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  // One case for each way a line can end too early: in single quotes, in double quotes and after a
  // lone backslash. Each must give both no words and a reason.
  for (const char* broken : {"'open", "a \"open", "ends in \\"}) {
    std::string error;
    EXPECT_FALSE(cli::SplitPosixWords(broken, error)) << broken;
    EXPECT_FALSE(error.empty()) << broken;
  }
}

TEST(GenListTypesTest, ListsEveryTypeOfTheTableInOrderUnderAHeading) {
  const GenResult r = RunGen({"--list-types"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("TYPE ", 0), 0u) << line;
  // The columns are found from the heading, so they may move or grow without a change here, as
  // long as each row lines up with it.
  const size_t stemColumn = line.find("STEM"), titleColumn = line.find("TITLE");
  for (const PrimitiveType& type : PrimitiveTypes()) {
    ASSERT_TRUE(std::getline(lines, line)) << type.commandName;
    EXPECT_EQ(line.substr(0, line.find(' ')), type.commandName);
    // One more character than the stem is compared, so a row with a longer word that merely starts
    // with the stem does not pass.
    EXPECT_EQ(line.substr(stemColumn, std::string(type.stem).size() + 1),
              std::string(type.stem) + " ");
    EXPECT_EQ(line.substr(titleColumn, std::string(type.caption).size() + 2),
              std::string(type.caption) + "  ");
  }
  // No row may follow the last type of the table.
  EXPECT_FALSE(std::getline(lines, line)) << line;
}

// Compares bytes, the ending included: with "-o -" the text ends as it does in a file.
TEST(GenOutputTest, DashForStandardOutputWritesWhatTheFileWouldHold) {
  TempFolder folder;
  const GenResult file = RunGen({"--type", "cone", "--size", "2", "-o", folder / "c.dat"});
  const GenResult dash = RunGen({"--type", "cone", "--size", "2", "-o", "-"});
  EXPECT_EQ(file.status, 0);
  EXPECT_EQ(dash.status, 0);
  EXPECT_EQ(dash.out, FileText(folder / "c.dat"));
}

}  // namespace
}  // namespace quillon::testing
