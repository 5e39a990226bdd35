// The library's older names under Older library names: the obsolete ring
// aliases and the stubs moved to today's names (whole files under
// tests/shell/data/older-names), how the name parser reads them, their refusal
// while the option is off, and the window's mark and New from Name.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture_files.h"
#include "form_fixture.h"
#include "gen_runner.h"
#include "generation/names/older_names.h"
#include "shell/name_command.h"
#include "temp_folder.h"
#include "test_data.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

TEST(OlderNamesTest, WholeFiles) { ExpectFixturesMadeWhole("older-names", 11); }

TEST(OlderNamesTest, ReadsEachOlderFormToTodaysName) {
  const struct {
    const char* name;
    const char* target;  // empty: no older form
    OlderNameKind kind;
  } cases[] = {
      {"4-4rin10.dat", "4-4ring10.dat", OlderNameKind::ObsoleteAlias},
      {"48\\1-4rin12.dat", "48\\1-4ring12.dat", OlderNameKind::ObsoleteAlias},
      {"1-16ri10.dat", "1-16ring10.dat", OlderNameKind::MovedStub},
      {"11-16r2.5.dat", "11-16ring2.5.dat", OlderNameKind::MovedStub},
      {"48\\1-4co109.dat", "48\\1-4con109.dat", OlderNameKind::MovedStub},
      {"11-16edg.dat", "11-16edge.dat", OlderNameKind::MovedStub},
      {"3-16chr.dat", "3-16chrd.dat", OlderNameKind::MovedStub},
      {"8\\1-4cyl.dat", "8\\1-4cyli.dat", OlderNameKind::MovedStub},
      {"ring7.dat", "4-4ring7.dat", OlderNameKind::MovedStub},
      {"48\\ring3.dat", "48\\4-4ring3.dat", OlderNameKind::MovedStub},
      // Today's names and names of no form.
      {"1-4ring3.dat", "", OlderNameKind::None},
      {"1-4edge.dat", "", OlderNameKind::None},
      {"1-4cyli.dat", "", OlderNameKind::None},
      {"4-4rin.dat", "", OlderNameKind::None},
      {"4-4ri1.2.3.dat", "", OlderNameKind::None},
      {"4-4edgx.dat", "", OlderNameKind::None},
      {"ring.dat", "", OlderNameKind::None},
      {"-4edg.dat", "", OlderNameKind::None},
      {"4-edg.dat", "", OlderNameKind::None},
      {"1-4edg", "", OlderNameKind::None},
  };
  for (const auto& c : cases) {
    const std::optional<OlderNameReading> read = ReadOlderName(c.name);
    if (c.kind == OlderNameKind::None) {
      EXPECT_FALSE(read) << c.name << " read as " << read->target;
      continue;
    }
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(read->target, c.target) << c.name;
    EXPECT_EQ(read->older.kind, c.kind) << c.name;
    const std::string name = c.name;
    EXPECT_EQ(read->older.fileName, name.substr(name.rfind('\\') + 1)) << c.name;
  }
}

// An alias is the ring's own file but for the title and the name.
TEST(OlderNamesTest, AnAliasIsTheRingsFileUnderTheOldName) {
  const GenResult alias =
      RunGen({"--from-name", "48/1-4rin12", "--older-names", "--library-conventions", "-o", "-"});
  const GenResult ring = RunGen(
      {"--type", "ring", "--divisions", "48", "--size", "12", "--library-conventions", "-o", "-"});
  ASSERT_EQ(alias.status, 0) << alias.err;
  const std::string head = "0 ~Hi-Res Ring 12 x 0.25 (Obsolete)\r\n0 Name: 48\\1-4rin12.dat\r\n";
  const std::string ownHead = "0 Hi-Res Ring 12 x 0.25\r\n0 Name: 48\\1-4ring12.dat\r\n";
  ASSERT_EQ(ring.out.substr(0, ownHead.size()), ownHead);
  EXPECT_EQ(alias.out, head + ring.out.substr(ownHead.size()));
}

// The name the file is saved under is the older one, and -d writes it there.
TEST(OlderNamesTest, TheFileGetsTheOlderName) {
  TempFolder dir;
  const GenResult r = RunGen({"--from-name", "48\\4-4ri10.dat", "--older-names",
                              "--library-conventions", "-d", dir.Path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(dir / "4-4ri10.dat"), ReadTestData("older-names/48-4-4ri10.dat"));
  EXPECT_EQ(
      RunGen({"--from-name", "1-4co2", "--older-names", "--library-conventions", "--name"}).out,
      "1-4co2.dat\n");
}

// Off, the option changes nothing: today's names write what they wrote, an
// older one is refused with the option named.
TEST(OlderNamesTest, TodaysNamesAreUnchangedAndOlderOnesRefusedWithoutTheOption) {
  // 4-4rin10 is today's name of the ring without the conventions only.
  for (const char* name : {"4-4rin10.dat", "1-4ring3.dat", "1-4edge.dat", "48\\1-4con109.dat"})
    for (bool conventions : {false, true}) {
      if (conventions && std::string_view(name).starts_with("4-4rin")) continue;
      std::vector<std::string> args = {"--from-name", name, "-o", "-"};
      if (conventions) args.push_back("--library-conventions");
      const GenResult without = RunGen(args);
      args.push_back("--older-names");
      const GenResult with = RunGen(args);
      EXPECT_EQ(with.status, without.status) << name;
      EXPECT_EQ(with.out, without.out) << name;
    }
  TempFolder dir;
  const std::vector<RefusedRun> cases = {
      {{"--from-name", "1-4edg.dat", "--library-conventions"},
       "quillon-gen: \"1-4edg.dat\" is no name Quillon can make without --older-names (Older "
       "library names)\n"},
      {{"--from-name", "4-4ri10"},
       "quillon-gen: \"4-4ri10\" is no name Quillon can make without --older-names (Older library "
       "names) and "
       "Current Library Conventions\n"},
      // The stub of a ring of 10 is moved to ring10, a name of the conventions.
      {{"--from-name", "4-4ri10", "--older-names"},
       "quillon-gen: \"4-4ri10\" is no name Quillon can make without Current Library "
       "Conventions\n"},
      // A target Quillon cannot make: no stub either.
      {{"--from-name", "1-4co1000.dat", "--older-names", "--library-conventions"},
       "quillon-gen: \"1-4co1000.dat\" is no name Quillon can make\n"},
      {{"--from-name", "3-5edg.dat", "--older-names", "--library-conventions"},
       "quillon-gen: \"3-5edg.dat\" is no name Quillon can make\n"},
  };
  ExpectRefusedWritingNothing(cases, dir.Path());
  // The option reads names: without one it is a usage error.
  const GenResult alone = RunGen({"--type", "ring", "--older-names"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--older-names requires --from-name"), std::string::npos) << alone.err;
}

class OlderNamesWindowTest : public FormTest {};

TEST_F(OlderNamesWindowTest, NewFromNameMakesThemWithTheMarkOn) {
  form.mnuLibraryConventions.Press();
  services.textAnswers.push_back("48/4-4ri10");
  form.FileMenuNewFromName.Press();
  EXPECT_EQ(services.messages,
            std::vector<std::string>{
                "\"48/4-4ri10\" is no name Quillon can make without Options > Older library "
                "names: it is one of the library's older names."});
  services.messages.clear();

  EXPECT_FALSE(form.mnuOlderNames.Checked);
  form.mnuOlderNames.Press();
  EXPECT_TRUE(form.mnuOlderNames.Checked);
  for (const char* fixture : {"48-4-4ri10.dat", "4-4rin10.dat"}) {
    std::string typed = fixture;
    if (typed.starts_with("48-")) typed.replace(2, 1, "/");
    services.textAnswers.push_back(typed);
    form.FileMenuNewFromName.Press();
    EXPECT_TRUE(services.messages.empty()) << typed << ": " << services.messages.front();
    EXPECT_EQ(form.RichTextBox.Text() + "\r\n", ReadTestData(std::string("older-names/") + fixture))
        << typed;
    EXPECT_EQ(form.dlgCommon.FileName, typed.substr(typed.rfind('/') + 1)) << typed;
  }
  // OK afterwards makes the panel's primitive under its own name again.
  EXPECT_EQ(Generate() + "\r\n", RunGen({"--type", "ring", "--segments", "4-4", "--size", "10",
                                         "--library-conventions", "-o", "-"})
                                     .out);
  EXPECT_EQ(form.dlgCommon.FileName, "4-4ring10.dat");
}

}  // namespace
}  // namespace quillon::testing
