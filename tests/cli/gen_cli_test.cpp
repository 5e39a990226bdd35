// The quillon-gen contract: outputs, exit statuses and messages.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "file_attributes.h"
#include "gen_runner.h"
#include "output_text.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// This is the text as it goes to standard output when no target is named. Files and "-o -" hold
// one more CR LF after it, which the tests below add themselves. The points are steps of 22.5° on
// the unit circle: cos 22.5° = 0.9239 and sin 22.5° = 0.3827.
const std::string kQuarterCircle =
    Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: Quillon", "0 Unofficial Primitive",
           "", "0 BFC CERTIFY", "", "2 24 1 0 0 0.9239 0 0.3827",
           "2 24 0.9239 0 0.3827 0.7071 0 0.7071", "2 24 0.7071 0 0.7071 0.3827 0 0.9239",
           "2 24 0.3827 0 0.9239 0 0 1", "", "0 end of file ", ""});

// Gives each test an empty folder of its own. The process number and the test's name are both in
// its path, so tests running at the same time do not meet.
class GenCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("quillon-cli-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder behind, and process numbers come round
    // again.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(GenCliTest, DefaultsAreTheWindowsStartUpState) {
  const GenResult r = RunGen({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kQuarterCircle);
  EXPECT_EQ(r.err, "");
}

TEST_F(GenCliTest, WritesFilesAsSavingDoes) {
  const fs::path file = dir / "mine.dat";
  const GenResult r = RunGen({"-o", file.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // The extra CR LF belongs to the file form only; the same text on standard output goes without
  // it.
  EXPECT_EQ(ReadWholeFile(file.string()), kQuarterCircle + "\r\n");

  const GenResult d = RunGen({"--type", "ring", "--size", "3", "-d", dir.string()});
  EXPECT_EQ(d.status, 0) << d.err;
  EXPECT_TRUE(fs::exists(dir / "1-4ring3.dat"));
  // Makes sure that the loop below has something to look at, as it would pass on an empty folder.
  EXPECT_EQ(fs::directory_iterator(dir) == fs::directory_iterator(), false);
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string().rfind(".quillon-", 0), 0u) << "temporary left";
}

TEST_F(GenCliTest, UnwritableTargetFailsWithoutTouchingAnything) {
  // With -o a folder that does not exist is an error; it is not made, as the one named by -d is.
  const GenResult r = RunGen({"-o", (dir / "missing" / "x.dat").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir));
}

// A text many times the output buffer (a 96-division torus) reads the same
// wherever it goes: standard output as a file and as a pipe, "-o -", a file
// written as it is made (-o) and one written from the whole text (-d, whose
// name is known only at the end).
TEST_F(GenCliTest, ALongTextIsTheSameInEveryDestination) {
  // Every option is a plain word without blanks or quotes, which lets the shell command further
  // down join them unquoted.
  const std::vector<std::string> torus = {"--type",     "torus", "--divisions",  "96",
                                          "--segments", "4-4",   "--torus-kind", "tube",
                                          "--major",    "4",     "--tube",       "1"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = torus;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const GenResult out = RunGen(torus);
  ASSERT_EQ(out.status, 0) << out.err;
  // The point of the test is a text that cannot fit one buffer, so it stops here if the torus
  // should ever come out small.
  ASSERT_GT(out.out.size(), 1'000'000u);
  const GenResult dash = RunGen(with({"-o", "-"}));
  // Naming "-" as the target gives the file form, with its last CR LF, while the same run without
  // -o does not.
  EXPECT_EQ(dash.out, out.out + "\r\n");
  const GenResult file = RunGen(with({"-o", (dir / "t.dat").string()}));
  EXPECT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(ReadWholeFile((dir / "t.dat").string()), out.out + "\r\n");
  const GenResult folder = RunGen(with({"--no-reduce", "-d", (dir / "d").string()}));
  EXPECT_EQ(folder.status, 0) << folder.err;
  // Exactly one entry is required before the next line opens the first one; on an empty folder
  // there would be none to read.
  ASSERT_EQ(std::distance(fs::directory_iterator(dir / "d"), fs::directory_iterator()), 1);
  EXPECT_EQ(ReadWholeFile(fs::directory_iterator(dir / "d")->path().string()), out.out + "\r\n");
  const fs::path piped = dir / "piped.dat";
  std::string command = ShellQuote(GenPath());
  for (const std::string& arg : torus) command += " " + arg;
  command = "LC_ALL=C QUILLON_CONFIG_DIR=" + std::string(kNoSettingsFolder) + " " + command +
            " | cat > " + ShellQuote(piped.string());
  // The status of a pipeline is that of its last command, here cat. A failure of the generator
  // shows only in the comparison of the texts below.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(piped.string()), out.out);
}

TEST_F(GenCliTest, FilesAreWrittenAsOtherToolsWriteThem) {
  // Standard output and the null device as names, a FIFO written in place,
  // a folder made with its parents.
  const GenResult out = RunGen({"-o", "/dev/stdout"});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, kQuarterCircle + "\r\n");
  EXPECT_EQ(RunGen({"-o", "/dev/null"}).status, 0);
  // A target is normally replaced by a new file. Doing that to a device would leave a regular file
  // in its place, so the device must still be one after the run.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // Neither "a" nor "a/b" exists yet: -d makes the whole path.
  const GenResult made = RunGen({"--type", "ring", "--size", "3", "-d", (dir / "a/b").string()});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(fs::exists(dir / "a/b/1-4ring3.dat"));

  WriteText((dir / "file").string(), "x");
  // A regular file stands where a folder is needed, so making the path fails. That is a failure of
  // the system, status 1, and not a refused option, status 2.
  const GenResult notAFolder = RunGen({"-d", (dir / "file/sub").string()});
  EXPECT_EQ(notAFolder.status, 1);
  EXPECT_EQ(notAFolder.err, "quillon-gen: cannot create the folder " + (dir / "file/sub").string() +
                                ": Not a directory\n");
}

// Every write to /dev/full fails as if the disk were full. Output this short can wait in a buffer,
// so the error may appear only when it is flushed at the end, and the program has to notice it
// even then.
TEST_F(GenCliTest, AFailedWriteToStandardOutputFails) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--name"}, {}}) {
    std::vector<std::string> all = args;
    const GenResult r = RunGen(all, "LC_ALL=C", "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quillon-gen: cannot write standard output: No space left on device\n");
  }
}

TEST_F(GenCliTest, AReadOnlyTargetIsRefused) {
  // Also for root.
  const std::string path = (dir / "old.dat").string();
  WriteText(path, "old");
  ::chmod(path.c_str(), 0444);
  // Replacing a file by renaming another over it needs write permission on the folder, not on the
  // file, and root passes over the mode bits altogether. The refusal therefore has to come from a
  // look at the target's own mode.
  const GenResult r = RunGen({"-o", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quillon-gen: cannot write " + path + ": Permission denied\n");
  EXPECT_EQ(FileText(path), "old");
}

TEST_F(GenCliTest, AReplacedTargetKeepsItsAclAndExtendedAttributes) {
  const std::string path = (dir / "shared.dat").string();
  WriteText(path, "old");
  const std::string acl = WritingUserAcl(65534);
  // Some file systems have neither of the two, and a plain user may not be allowed to set them.
  // The test is skipped then, as there would be nothing to keep.
  if (!SetAttribute(path, kAccessAcl, acl) || !SetAttribute(path, "user.origin", "kept"))
    GTEST_SKIP() << "no ACLs or extended attributes here: " << std::strerror(errno);
  const GenResult r = RunGen({"-o", path});
  EXPECT_EQ(r.status, 0) << r.err;
  // The contents must be the new ones, or the two checks below would pass on a file that was never
  // replaced.
  EXPECT_EQ(FileText(path), kQuarterCircle + "\r\n");
  EXPECT_EQ(Attribute(path, kAccessAcl), acl);
  EXPECT_EQ(Attribute(path, "user.origin"), "kept");
}

// Starts the generator as a child, watches the folder until a temporary file appears, and sends
// SIGTERM at that moment. An attempt counts only if the child died of the signal; otherwise it is
// repeated, up to 20 times.
TEST_F(GenCliTest, ATerminationSignalLeavesNoTemporaryFile) {
  // A large torus takes long enough to write for the signal to land while
  // its temporary file exists.
  const std::string target = (dir / "big.dat").string();
  const std::string gen = GenPath();
  for (int attempt = 0; attempt < 20; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by exec, or by _exit if exec fails. A return from here would carry on with
    // a second copy of the test program.
    if (child == 0) {
      ::execl(gen.c_str(), gen.c_str(), "--type", "torus", "--divisions", "360", "--segments",
              "360", "--major", "1", "--tube", "0.5", "--pov", "-o", target.c_str(), nullptr);
      ::_exit(127);
    }
    bool caught = false;
    int status = 0;
    // waitpid with WNOHANG gives 0 while the child is running, so the loop looks again and again
    // until the file is seen or the child has ended.
    while (::waitpid(child, &status, WNOHANG) == 0) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(".quillon-")) caught = true;
      }
      if (caught) {
        ::kill(child, SIGTERM);
        ::waitpid(child, &status, 0);
        // The child has been waited for already and its status is final.
        break;
      }
    }
    // Either the child finished before its temporary file was seen, or the signal came too late to
    // stop it. The finished target is removed so that the next attempt starts from an empty
    // folder.
    if (!caught || !WIFSIGNALED(status)) {
      fs::remove(target);
      continue;
    }
    // The child must end by the signal itself and not by an ordinary exit, so that whoever started
    // it can tell that it was interrupted.
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // Empty also means that no half-written target exists under its final name.
    EXPECT_TRUE(fs::is_empty(dir)) << "a temporary file is left";
    return;
  }
  GTEST_SKIP() << "the write never lasted long enough to be interrupted";
}

// A value that is no number and one outside the range get the same message for a size: "abc", 0
// and 150 all name the range of 1 to 99.
TEST_F(GenCliTest, RefusedValuesEndWithStatusTwoAndNothingWritten) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--type", "ring", "--size", "0"}, "Not a valid number (1 to 99\n"},
      {{"--type", "ring", "--size", "abc"}, "Not a valid number (1 to 99\n"},
      {{"--type", "ring", "--size", "150"}, "Not a valid number (1 to 99\n"},
      {{"--type", "torus", "--major", "x"}, "Not a valid number\n"},
      {{"--type", "torus", "--major", "-1"}, "Not a valid number\n"},
      {{"--type", "torus", "--tube", "30"}, "Size cannot be larger than 9.999\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", (dir / "x.dat").string()});
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    // Only the first line of standard error is compared, its newline included, so text may follow
    // it.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.message) << c.args.back();
    EXPECT_TRUE(fs::is_empty(dir)) << c.args.back();
  }
}

TEST_F(GenCliTest, InputsTheTypeDoesNotUseAreRefused) {
  // The first case names no type and so falls to the default circle, which has no size.
  const std::vector<std::vector<std::string>> cases = {{"--size", "2"},
                                                       {"--type", "ring", "--major", "3"},
                                                       {"--type", "ring", "--tube", "1"},
                                                       {"--type", "ring", "--torus-kind", "tube"},
                                                       {"--type", "cylinder", "--size", "2"}};
  for (const auto& args : cases) {
    const GenResult r = RunGen(args);
    // Every case ends in an option and its value, so the last word but one is the option being
    // refused.
    EXPECT_EQ(r.status, 2) << args[args.size() - 2];
    EXPECT_NE(r.err.find("does not apply"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// Covers unknown words, values out of range (361 divisions, 5-4 of a circle), options that
// contradict each other and texts that would spoil the file. An author with a line break, for
// instance, would add a line of its own to the header. The wording is left open: some message has
// to appear, and nothing on standard output.
TEST_F(GenCliTest, UsageErrorsEndWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                       {"--type", "hexagon"},
                                                       {"--divisions", "0"},
                                                       {"--divisions", "x"},
                                                       {"--divisions", "361"},
                                                       {"--segments", "5-4"},
                                                       {"--winding", "up"},
                                                       {"--answers", "yes"},
                                                       {"--winding", "cw", "--winding-text", "x"},
                                                       {"--auto-reduce", "--no-reduce"},
                                                       {"--name", "-o", "x"},
                                                       {"extra"},
                                                       {"--author", std::string(66, 'a')},
                                                       {"--author", "Bob\r\n0 BFC INVERTNEXT"},
                                                       {"--author", std::string(500, '\x80')},
                                                       {"--decimal-symbol", ""},
                                                       {"--decimal-symbol", "2"},
                                                       {"--decimal-symbol", "-"},
                                                       {"--decimal-symbol", " "},
                                                       {"--decimal-symbol", ",\n"}};
  for (const auto& args : cases) {
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 2) << args.front();
    EXPECT_EQ(r.out, "") << args.front();
    EXPECT_FALSE(r.err.empty()) << args.front();
  }
}

// The window's question names its options menu; the command's names the
// options that answer it for good.
TEST_F(GenCliTest, TheReductionQuestionNamesTheOptionsThatAnswerIt) {
  // Four steps of 16 can be written as 2-8 or 1-4, so the question comes twice, once for each.
  // With no answers given, both take the [n] shown at the end.
  const GenResult r = RunGen({"--type", "circle", "--segments", "4", "--name"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      r.err,
      "Reduce file name? The file name can be reduced to 1-4 (You may disable this message with "
      "--auto-reduce or --no-reduce.) [n]\n"
      "Reduce file name? The file name can be reduced to 2-8 (You may disable this message with "
      "--auto-reduce or --no-reduce.) [n]\n");
  // The option answers both questions beforehand, so neither is printed.
  EXPECT_EQ(RunGen({"--type", "circle", "--segments", "4", "--name", "--no-reduce"}).err, "");
}

TEST_F(GenCliTest, AnEmptyDecimalSymbolIsRefused) {
  const GenResult r = RunGen({"--type", "ring", "--size", "3", "--decimal-symbol", ""});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err.substr(0, r.err.find('\n')),
      "--decimal-symbol: must be one or more characters without digits, signs, blanks or control "
      "characters");
}

TEST_F(GenCliTest, HelpListsEveryOption) {
  const GenResult r = RunGen({"--help"});
  EXPECT_EQ(r.status, 0);
  // The blank after "--winding" matters: without it the entry would also be satisfied by
  // "--winding-text".
  for (const char* option : {"--type",
                             "--divisions",
                             "--segments",
                             "--size",
                             "--major",
                             "--tube",
                             "--torus-kind",
                             "--winding ",
                             "--winding-text",
                             "--rlz",
                             "--library-conventions",
                             "--pov",
                             "--tangent-ends",
                             "--auto-reduce",
                             "--no-reduce",
                             "--clines-ref",
                             "--display-origin",
                             "--author",
                             "--decimal-symbol",
                             "--answers",
                             "-o",
                             "-d",
                             "--name",
                             "--batch",
                             "--list-types",
                             "--version"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  // One line an option: no continuation lines below the list's heading.
  std::istringstream lines(r.out.substr(r.out.find("Options:\n") + 9));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) {
      // Each line that is not empty must begin with two blanks and a dash, so a description that
      // wraps onto a second line fails.
      EXPECT_EQ(line.rfind("  -", 0), 0u) << line;
    }
}

TEST_F(GenCliTest, CommaLocaleEndToEnd) {
  const GenResult r = RunGen({"--type", "ring", "--size", "2,5", "--segments", "2-4"}, "LC_ALL=C");
  EXPECT_EQ(r.status, 2);  // the point locale does not read a comma
  // With the comma as decimal symbol "2,5" is read as 2.5, while the title, the name and the
  // coordinates are still written with a point.
  const GenResult c =
      RunGen({"--type", "ring", "--size", "2,5", "--decimal-symbol", ",", "--author", "Doe, J."});
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(c.out.substr(0, c.out.find("\r\n0 Unofficial")),
            "0 Ring  2.5 x 0.25\r\n0 Name: 1-4ring2.5.dat\r\n0 Author: Doe, J.");
  // The sine and cosine are rounded to four places before they are multiplied: 2.5 × 0.9239 =
  // 2.30975 gives 2.3098, where the unrounded cosine would give 2.3097. The outer radius is one
  // more than the size, 3.5.
  EXPECT_NE(c.out.find("\r\n4 16 2.5 0 0 3.5 0 0 3.2336 0 1.3394 2.3098 0 0.9568\r\n"),
            std::string::npos);
}

// The text "none" leaves out the BFC line altogether. An empty author given as an option is taken
// as it is, unlike an empty one in the settings, which falls back to the default.
TEST_F(GenCliTest, WindingTextAndAuthor) {
  const GenResult r = RunGen({"--winding-text", "none", "--author", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("2 24")),
            Lines({"0 Circle 0.25", "0 Name: 1-4edge.dat", "0 Author: ", "0 Unofficial Primitive",
                   "", ""}));
}

// The third line of a generated file.
std::string AuthorLine(const std::string& out) {
  std::istringstream lines(out);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(lines, line);
  // getline splits at the line feed and leaves the carriage return of a CR LF at the end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

TEST_F(GenCliTest, TheAuthorComesFromTheSettingsUnlessGiven) {
  TempFolder settings;
  // The author stands in the second section, so the reader has to pass over another program
  // section to find it.
  WriteText(settings / "LDRAW.INI", "[Quillon]\nMainLeft=100\n[LDraw Add-On]\nAuthor=Jane Doe\n");
  const std::string env = "LC_ALL=C QUILLON_CONFIG_DIR=" + ShellQuote(settings.Path());
  const std::string before = FileText(settings / "LDRAW.INI");

  EXPECT_EQ(AuthorLine(RunGen({}, env).out), "0 Author: Jane Doe");
  EXPECT_EQ(AuthorLine(RunGen({"--author", "Me"}, env).out), "0 Author: Me");
  EXPECT_EQ(FileText(settings / "LDRAW.INI"), before);  // read, never written

  // An author far too long for the header is not cut and not an error: the default name is used,
  // as it is for an empty entry or a settings folder that does not exist.
  WriteText(settings / "LDRAW.INI", "[LDraw Add-On]\nAuthor=" + std::string(60000, 'a') + "\n");
  EXPECT_EQ(AuthorLine(RunGen({}, env).out), "0 Author: Quillon");
  WriteText(settings / "LDRAW.INI", "[LDraw Add-On]\nAuthor=\n");
  EXPECT_EQ(AuthorLine(RunGen({}, env).out), "0 Author: Quillon");
  const std::string none = "LC_ALL=C QUILLON_CONFIG_DIR=" + ShellQuote(settings / "none");
  EXPECT_EQ(AuthorLine(RunGen({}, none).out), "0 Author: Quillon");
  // Looking for settings must not create the folder they would be in.
  EXPECT_FALSE(Exists(settings / "none"));
}

}  // namespace
}  // namespace quillon::testing
