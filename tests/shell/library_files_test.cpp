// The library's files byte for byte under Current Library Conventions: each
// family's body layout, the tori's line order, the geometry rules of sloped
// cylinders, chords and wide torus ratios (whole files under
// tests/shell/data/library-files), and files made from a library name, by
// quillon-gen --from-name and the window's New from Name...
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fixture_files.h"
#include "form_fixture.h"
#include "gen_runner.h"
#include "shell/name_command.h"
#include "temp_folder.h"
#include "test_data.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Conventions(std::vector<std::string> args) {
  args.insert(args.end(), {"--library-conventions", "-o", "-"});
  return args;
}

TEST(LibraryFilesTest, WholeFiles) { ExpectFixturesMadeWhole("library-files", 33); }

// No trailer and no blank line at the end, whatever the type and however
// the output was handed on in blocks (the 48-division tube torus is written
// in many).
TEST(LibraryFilesTest, EveryFileEndsAtItsLastLine) {
  std::vector<std::vector<std::string>> cases;
  for (const PrimitiveType& type : PrimitiveTypes()) {
    std::vector<std::string> args = {"--type", type.commandName};
    if (type.index == kTorusMixed || type.index == kAdapterRingHiRes)
      args.insert(args.end(), {"--divisions", "48"});
    if (type.index == kSphere) args.insert(args.end(), {"--segments", "2"});
    if (type.index == kDiscNegativeTruncated) args.insert(args.end(), {"--segments", "3"});
    if (type.index == kCylinderJoint)
      args.insert(args.end(), {"--segments", "4-4", "--major", "5", "--tube", "4"});
    cases.push_back(args);
  }
  cases.push_back(
      {"--type", "torus", "--divisions", "48", "--segments", "4-4", "--torus-kind", "tube"});
  cases.push_back({"--type", "torus", "--pov"});
  for (std::vector<std::string> args : cases) {
    const GenResult r = RunGen(Conventions(args));
    ASSERT_EQ(r.status, 0) << args[1] << r.err;
    EXPECT_TRUE(r.out.ends_with("\r\n")) << args[1];
    EXPECT_FALSE(r.out.ends_with("\r\n\r\n")) << args[1];
    EXPECT_EQ(r.out.find("end of file"), std::string::npos) << args[1];
    // (The POV block stays as it always was, a blank at a line's end included.)
    if (args.back() != "--pov") {
      EXPECT_EQ(r.out.find(" \r\n"), std::string::npos) << args[1] << ": a line ends in a blank";
    }
    // Without the conventions the trailer stays.
    args.insert(args.end(), {"-o", "-"});
    EXPECT_TRUE(RunGen(args).out.ends_with("\r\n0 end of file \r\n\r\n\r\n")) << args[1];
  }
}

// The newer families' bodies are their geometry lines only: no blank line,
// no comment (the stud tubes' BFC INVERTNEXT is a line of their geometry).
TEST(LibraryFilesTest, TheNewerFamiliesWriteGeometryLinesOnly) {
  for (const PrimitiveType& type : PrimitiveTypes()) {
    if (!type.family) continue;
    std::vector<std::string> args = {"--type", type.commandName, "--segments", "2-4"};
    if (type.index == kAdapterRingHiRes)
      args = {"--type", type.commandName, "--divisions", "48", "--segments", "2-4"};
    if (type.index == kDiscNegativeTruncated) args[3] = "3";
    if (type.index == kCylinderJoint)
      args = {"--type", type.commandName, "--segments", "4-4", "--major", "5", "--tube", "4"};
    const GenResult r = RunGen(Conventions(args));
    ASSERT_EQ(r.status, 0) << type.commandName << r.err;
    // The header ends with the BFC line and a blank line.
    const size_t body = r.out.find("\r\n\r\n", r.out.find("0 BFC CERTIFY"));
    ASSERT_NE(body, std::string::npos) << type.commandName;
    std::istringstream lines(r.out.substr(body + 4));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line.size() > 2 && line.back() == '\r')
          << type.commandName << ": \"" << line << "\"";
      EXPECT_TRUE(line.find_first_of("12345") == 0 || line == "0 BFC INVERTNEXT\r")
          << type.commandName << ": \"" << line << "\"";
    }
  }
}

// Tori of a ratio of 10 and more under the conventions only.
TEST(LibraryFilesTest, RatiosUpTo99999UnderTheConventions) {
  const struct {
    const char* tube;
    bool conventions;
    int status;
    const char* message;
  } cases[] = {
      {"99.999", true, 0, ""},
      {"100", true, 2, "Size cannot be larger than 99.999\n"},
      {"11", false, 2, "Size cannot be larger than 9.999\n"},
      {"9.999", false, 0, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--type", "torus", "--major", "1", "--tube", c.tube, "--name"};
    if (c.conventions) args.push_back("--library-conventions");
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, c.status) << c.tube << r.err;
    EXPECT_EQ(r.err, c.message) << c.tube;
  }
  EXPECT_EQ(RunGen({"--type", "torus", "--major", "1", "--tube", "99.999", "--torus-kind",
                    "outside", "--library-conventions", "--name"})
                .out,
            "r04o99999.dat\n");
}

// A name writes the file its reading under the conventions setting stands
// for: the same bytes as the options that describe it.
TEST(FromNameTest, WritesTheFileTheNameStandsFor) {
  const struct {
    const char* name;
    bool conventions;
    std::vector<std::string> same;  // the options of the same file
  } cases[] = {
      {"1-4cyli.dat", true, {"--type", "cylinder"}},
      {"48\\1-4con109.dat", true, {"--type", "cone", "--divisions", "48", "--size", "109"}},
      {"t04i5000.dat", true, {"--type", "torus"}},
      {"8\\4-4edge.dat", true, {"--type", "circle", "--divisions", "8", "--segments", "4-4"}},
      {"48\\tm06o3063.dat",
       true,
       {"--type", "torus-mixed", "--divisions", "48", "--segments", "8", "--tube", "0.6126",
        "--torus-kind", "outside"}},
      {"48/R08O11000",
       true,
       {"--type", "torus", "--divisions", "48", "--segments", "6", "--tube", "22", "--torus-kind",
        "outside"}},
      {" 3-16chrd ", true, {"--type", "chord", "--segments", "3"}},
      {"48\\1-8chrd.dat",
       true,
       {"--type", "chord", "--divisions", "48", "--segments", "6", "--auto-reduce"}},
      // Two readings: a quarter under the conventions, 4 of 8 steps without.
      {"8\\t04i5000.dat", true, {"--type", "torus", "--divisions", "8", "--segments", "2"}},
      {"8\\t04i5000.dat", false, {"--type", "torus", "--divisions", "8", "--segments", "4"}},
      {"1-4ring3.dat", false, {"--type", "ring", "--size", "3", "--answers", "n"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> named = {"--from-name", c.name, "-o", "-"};
    std::vector<std::string> same = c.same;
    same.insert(same.end(), {"-o", "-"});
    if (c.conventions) {
      named.push_back("--library-conventions");
      same.push_back("--library-conventions");
    }
    const GenResult r = RunGen(named);
    EXPECT_EQ(r.status, 0) << c.name << r.err;
    EXPECT_EQ(r.out, RunGen(same).out) << c.name;
  }
  // And the fixtures of the library's shapes.
  EXPECT_EQ(RunGen(Conventions({"--from-name", "2-4chrd"})).out,
            ReadTestData("library-files/2-4chrd.dat"));
  EXPECT_EQ(RunGen(Conventions({"--from-name", "1-4cyls.dat"})).out,
            ReadTestData("library-files/1-4cyls.dat"));
  EXPECT_EQ(RunGen(Conventions({"--from-name", "48\\1-4con109.dat"})).out,
            ReadTestData("library/con109-48-1-4.dat"));
}

// The other options apply as usual: the author, the winding, Remove
// Leading Zeros, the folder of -d.
TEST(FromNameTest, TheOtherOptionsApply) {
  TempFolder dir;
  const GenResult r = RunGen({"--from-name", "1-4disc.dat", "--author", "Ann", "--winding", "cw",
                              "--rlz", "--library-conventions", "-d", dir.Path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(dir / "1-4disc.dat"),
            RunGen({"--type", "disc", "--author", "Ann", "--winding", "cw", "--rlz",
                    "--library-conventions", "-o", "-"})
                .out);
}

TEST(FromNameTest, ANameQuillonCannotMakeIsRefused) {
  TempFolder dir;
  const std::vector<RefusedRun> cases = {
      {{"--from-name", "nosuch.dat"}, "quillon-gen: \"nosuch.dat\" is no name Quillon can make\n"},
      {{"--from-name", "1-4cyli.dat\\x"},
       "quillon-gen: \"1-4cyli.dat\\x\" is no name Quillon can make\n"},
      {{"--from-name", "48\\1-4con109.dat"},
       "quillon-gen: \"48\\1-4con109.dat\" is no name Quillon can make without Current Library "
       "Conventions\n"},
      {{"--from-name", "48\\r08o11000.dat"},
       "quillon-gen: \"48\\r08o11000.dat\" is no name Quillon can make without Current Library "
       "Conventions\n"},
      {{"--from-name", "1-4rin12.dat", "--library-conventions"},
       "quillon-gen: \"1-4rin12.dat\" is no name Quillon can make under Current Library "
       "Conventions\n"},
  };
  ExpectRefusedWritingNothing(cases, dir.Path());
  // The name sets the type and its inputs: no option may set them too.
  const GenResult both = RunGen({"--from-name", "1-4cyli.dat", "--type", "ring"});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("excludes"), std::string::npos) << both.err;
}

class NewFromNameTest : public FormTest {};

TEST_F(NewFromNameTest, SetsThePanelAndPressesOk) {
  const struct {
    const char* typed;
    bool conventions;
    const char* fixture;
    const char* proposed;
  } cases[] = {
      {"48/1-4con109.dat", true, "library/con109-48-1-4.dat", "1-4con109.dat"},
      {"t04i5000", true, "library/t04i5000.dat", "t04i5000.dat"},
      {"2-4CHRD.dat", true, "library-files/2-4chrd.dat", "2-4chrd.dat"},
      {"8\\1-4chrd.dat", true, "library-files/8-1-4chrd.dat", "1-4chrd.dat"},
      {"48\\tm06o3063.dat", true, nullptr, "tm06o3063.dat"},
  };
  for (const auto& c : cases) {
    if (form.mnuLibraryConventions.Checked != c.conventions) form.mnuLibraryConventions.Press();
    services.textAnswers.push_back(c.typed);
    form.FileMenuNewFromName.Press();
    EXPECT_EQ(services.textQuestions.back(), kNewFromNamePrompt);
    EXPECT_TRUE(services.messages.empty()) << c.typed << ": " << services.messages.front();
    // Saving adds the last line's CR LF.
    if (c.fixture) {
      EXPECT_EQ(form.RichTextBox.Text() + "\r\n", ReadTestData(c.fixture)) << c.typed;
    }
    EXPECT_EQ(form.dlgCommon.FileName, c.proposed) << c.typed;
  }
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "0.6126");
}

TEST_F(NewFromNameTest, ACancelOrAnUnknownNameChangesNothing) {
  form.ComboType.Select(kRing);
  const std::string before = Generate();
  for (const std::optional<std::string>& typed :
       {std::optional<std::string>(), std::optional<std::string>("  "),
        std::optional<std::string>("nosuch")}) {
    services.textAnswers.push_back(typed);
    form.FileMenuNewFromName.Press();
  }
  EXPECT_EQ(services.messages, std::vector<std::string>{"\"nosuch\" is no name Quillon can make."});
  EXPECT_EQ(form.RichTextBox.Text(), before);
  EXPECT_EQ(form.ComboType.ListIndex(), kRing);
}

// The name's numbers are typed in the window's decimal symbol.
class NewFromNameCommaTest : public FormTest {
 protected:
  NewFromNameCommaTest() : FormTest("0,25") {}
};

TEST_F(NewFromNameCommaTest, TypesTheNumbersInTheLocalesSymbol) {
  form.mnuLibraryConventions.Press();
  services.textAnswers.push_back("t02i3333.dat");
  form.FileMenuNewFromName.Press();
  EXPECT_TRUE(services.messages.empty()) << services.messages.front();
  EXPECT_EQ(form.TorusTubeRadius_TextBox.Text(), "0,6666");
  EXPECT_EQ(form.RichTextBox.Text() + "\r\n",
            RunGen(Conventions({"--from-name", "t02i3333.dat"})).out);
}

// Under the conventions the window takes torus ratios up to 99.999 too.
TEST_F(NewFromNameTest, TheWindowTakesWideRatiosUnderTheConventions) {
  form.ComboType.Select(kTorus);
  TypeAndLeave(form.TorusMajorRadius_TextBox, "1");
  TypeAndLeave(form.TorusTubeRadius_TextBox, "11");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Size cannot be larger than 9.999"});
  services.messages.clear();
  form.mnuLibraryConventions.Press();
  TypeAndLeave(form.TorusTubeRadius_TextBox, "11");
  EXPECT_TRUE(services.messages.empty());
  EXPECT_NE(Generate().find("\r\n0 Name: r04o11000.dat\r\n"), std::string::npos);
  TypeAndLeave(form.TorusTubeRadius_TextBox, "100");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Size cannot be larger than 99.999"});
}

}  // namespace
}  // namespace quillon::testing
