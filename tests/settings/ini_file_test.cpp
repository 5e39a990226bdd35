// IniFile on real files in a private temporary folder.
#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "eventually.h"
#include "file_events.h"
#include "scripted_services.h"
#include "toolkit/termination.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::quillon::testing::FileEvents;
using ::quillon::testing::ScriptedServices;

// Drives IniFile against real files and checks return values, messages and the exact bytes left on
// disk. The fixture gives each test an empty folder of its own and a services object that points
// there; a test typically writes some bytes, takes a bound object from LdrawIni, makes calls and
// reads the bytes back. An IniFile keeps its current file and section between calls, and a section
// or file passed to a read or write becomes the current one, so the order of calls within a test
// matters. Misuse shows up in services.messages, while a refused or failed write returns 0 and
// leaves the messages empty.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test programs that run at the same time out
    // of each other's folders.
    dir = fs::temp_directory_path() /
          ("quillon-ini-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under the same name, since process ids come
    // round again; its files would upset tests that count entries or expect a missing file.
    fs::remove_all(dir);
    fs::create_directories(dir);
    services.settingsFolder = dir.string();
  }
  void TearDown() override {
    // Give back what a test took away, so that the folder can go.
    std::error_code ignored;
    // The folder comes first: without its read and search bits the walk below could not list it.
    // The add option sets the owner's bits and leaves the others alone.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    // With the error_code overload, a folder that cannot be opened gives an empty range instead of
    // an exception.
    for (const auto& entry : fs::recursive_directory_iterator(dir, ignored)) {
      // fs::permissions follows links, so a link here would change its target instead of itself.
      // Targets inside the folder are reached through their own entries.
      if (!entry.is_symlink()) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(dir);
  }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }

  // Writes all of bytes.size(), NUL bytes included, and drops what the file held before. The
  // stream closes on return, so an IniFile call that follows sees the whole content.
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A file that is missing or cannot be opened gives an empty string, just as an empty file does.
  // Where the difference matters, tests ask fs::exists as well or restore the read permission
  // first.
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // Permission bits do not hold root back, so tests that rely on a refused open or create skip
  // themselves when this is true.
  static bool RunningAsRoot() { return ::geteuid() == 0; }

  // An object bound to LDRAW.INI in the settings folder, section "Quillon".
  IniFile LdrawIni() {
    IniFile ini(services);
    // The file has to come before the section: SetFile empties the section, and SetSection without
    // a file reports misuse.
    ini.SetFile("LDRAW.INI");
    ini.SetSection("Quillon");
    return ini;
  }

  fs::path dir;
  // Shared by the IniFile objects of a test. Changing settingsFolder midway affects the next
  // SetFile, and messages, titles and icons grow in step, one element for each report.
  ScriptedServices services;
};

// A foreign LDRAW.INI: other programs' sections and keys, comments, odd case,
// blanks, CR LF line breaks.
const std::string kForeign =
    "; LDraw settings, shared by several programs\r\n"
    "\r\n"
    "[LDraw]\r\n"
    "BaseDirectory=C:\\LDraw\r\n"
    "\r\n"
    "[QUILLON]   ; ours, in capitals\r\n"
    "  mainleft =  1200\r\n"
    "MAINTOP=900\r\n"
    "; a comment inside our section\r\n"
    "DataDir=\r\n"
    "\r\n"
    "\r\n"
    "[LDraw Add-On]\r\n"
    "author = Someone Else\r\n"
    "Other.Key=keep me  \r\n"
    "[Last]\r\n"
    "x=1";  // no final line break

// ---------------------------------------------------------------------------
// File names and modes.

TEST_F(IniFileTest, ABareNameGoesIntoTheSettingsFolder) {
  IniFile ini(services);
  EXPECT_EQ(ini.File(), "");
  EXPECT_EQ(ini.IniType(), 0);
  // Blanks around the name are dropped, but its case stays, since LDRAW.INI and ldraw.ini are two
  // different files on a case-sensitive file system.
  ini.SetFile("  LDRAW.INI ");
  EXPECT_EQ(ini.File(), PathOf("LDRAW.INI"));
  EXPECT_EQ(ini.IniType(), 2);
  ini.SetFile("ldraw.ini");
  EXPECT_EQ(ini.File(), PathOf("ldraw.ini"));  // no upper-casing
  // A settings folder that already ends in a slash must not produce a doubled one in File().
  services.settingsFolder = dir.string() + "/";
  ini.SetFile("LDRAW.INI");
  EXPECT_EQ(ini.File(), PathOf("LDRAW.INI"));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, ANameWithASlashIsUsedAsGiven) {
  IniFile ini(services);
  // The folder "sub" does not exist; SetFile takes the path without looking for it on disk.
  const std::string elsewhere = (dir / "sub" / "Mixed.Ini").string();
  ini.SetFile(elsewhere);
  EXPECT_EQ(ini.File(), elsewhere);
  EXPECT_EQ(ini.IniType(), 2);
  // A slash anywhere keeps the name out of the settings folder, so a relative path stays relative.
  ini.SetFile("relative/x.ini");
  EXPECT_EQ(ini.File(), "relative/x.ini");
}

// The mode is 0 for WIN.INI or a blank name, 1 for SYSTEM.INI and 2 for other files. The name is
// compared without regard to case.
TEST_F(IniFileTest, ModesOfWinIniAndSystemIni) {
  IniFile ini(services);
  ini.SetFile("WIN.INI");
  EXPECT_EQ(ini.IniType(), 0);
  ini.SetFile("win.ini");
  EXPECT_EQ(ini.IniType(), 0);
  ini.SetFile("   ");
  EXPECT_EQ(ini.File(), PathOf("WIN.INI"));
  EXPECT_EQ(ini.IniType(), 0);
  ini.SetFile("System.Ini");
  EXPECT_EQ(ini.IniType(), 1);
  // A full path to SYSTEM.INI still gives mode 1 when it lies in the settings folder; the same
  // name in another folder, as below, is an ordinary file with mode 2.
  ini.SetFile(PathOf("SYSTEM.INI"));
  EXPECT_EQ(ini.IniType(), 1);
  ini.SetFile((dir / "sub" / "SYSTEM.INI").string());
  EXPECT_EQ(ini.IniType(), 2);

  // Mode 0 works on the settings folder's WIN.INI like any file.
  ini.SetFile("");
  ini.SetSection("Windows");
  EXPECT_EQ(ini.PutString("Beep", "yes"), 1);
  // A file made from nothing gets plain LF line breaks; a file that already uses CR LF keeps them,
  // as the foreign-file test shows.
  EXPECT_EQ(ReadBytes(PathOf("WIN.INI")), "[Windows]\nBeep=yes\n");
  EXPECT_EQ(ini.GetString("beep", "no"), "yes");
}

TEST_F(IniFileTest, TheFolderAloneLeavesTheFileUnregistered) {
  IniFile ini(services);
  // Two ways to name no file: an existing folder, with or without its slash, and a path that ends
  // in a slash even though "sub" does not exist.
  for (const std::string& name : {dir.string(), dir.string() + "/", PathOf("sub") + "/"}) {
    services.messages.clear();
    ini.SetFile(name);
    // Mode 0 is also what WIN.INI gives, so it proves little by itself; the message from
    // SetSection below is what shows that no file is registered.
    EXPECT_EQ(ini.IniType(), 0) << name;
    ini.SetSection("Quillon");
    EXPECT_EQ(ini.Section(), "") << name;
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"Ini File has not been registered! (File, Let Section)"})
        << name;
  }
  // Without a settings folder a bare name has no place.
  services.settingsFolder.clear();
  services.messages.clear();
  ini.SetFile("LDRAW.INI");
  ini.SetSection("Quillon");
  // One message for two calls: SetFile stays silent about a name it cannot place, and SetSection
  // is the one that reports.
  EXPECT_EQ(services.messages.size(), 1u);
  // A fresh iterator equals the end iterator just when the folder holds no entries, so this checks
  // that nothing was created.
  EXPECT_EQ(fs::directory_iterator(dir), fs::directory_iterator());
}

TEST_F(IniFileTest, SectionIsTrimmedAndResetByFile) {
  IniFile ini(services);
  ini.SetFile("LDRAW.INI");
  EXPECT_EQ(ini.Section(), "");
  ini.SetSection("  LDraw Add-On  ");
  EXPECT_EQ(ini.Section(), "LDraw Add-On");
  ini.SetSection("   ");
  EXPECT_EQ(ini.Section(), "");
  // Register sets file and section in one step. The SetFile after it empties the section again,
  // even though it names the same file.
  ini.Register("LDRAW.INI", "Quillon");
  EXPECT_EQ(ini.Section(), "Quillon");
  ini.SetFile("LDRAW.INI");
  EXPECT_EQ(ini.Section(), "");
  EXPECT_TRUE(services.messages.empty());
}

// ---------------------------------------------------------------------------
// Reading and writing.

TEST_F(IniFileTest, AMissingFileReadsDefaultsAndIsCreatedByTheFirstWrite) {
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "100");
  // Entry takes no default of its own: it falls back on the text from SetDefaultEntry, which is
  // empty until set.
  EXPECT_EQ(ini.Entry("MainLeft"), "");
  ini.SetDefaultEntry("dflt");
  EXPECT_EQ(ini.Entry("MainLeft"), "dflt");
  EXPECT_FALSE(fs::exists(PathOf("LDRAW.INI")));  // reading creates nothing
  EXPECT_EQ(ini.DeleteEntry("MainLeft"), 1);      // nor does deleting
  EXPECT_EQ(ini.DeleteSection(), 1);
  EXPECT_FALSE(fs::exists(PathOf("LDRAW.INI")));

  // DeleteSection left the object without a current section, and PutString would report misuse
  // without one.
  ini.SetSection("Quillon");
  EXPECT_EQ(ini.PutString("MainLeft", "100"), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[Quillon]\nMainLeft=100\n");
  EXPECT_EQ(ini.PutString("MainTop", "200"), 1);
  // The section argument stays in force after the call, which is why the MainWidth write below has
  // to name Quillon again.
  EXPECT_EQ(ini.PutString("Author", "Quillon", "LDraw Add-On"), 1);
  EXPECT_EQ(ini.Section(), "LDraw Add-On");
  EXPECT_EQ(ini.PutString("MainWidth", "4700", "Quillon"), 1);
  // MainWidth was written last but stands above [LDraw Add-On]: a new key joins the end of its own
  // section, not the end of the file.
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "[Quillon]\nMainLeft=100\nMainTop=200\nMainWidth=4700\n"
            "[LDraw Add-On]\nAuthor=Quillon\n");
  EXPECT_EQ(ini.GetString("MainTop", "x"), "200");
  EXPECT_EQ(ini.GetString("Author", "x", "LDraw Add-On"), "Quillon");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, AnEmptyValueReadsEmptyAndAMissingKeyReadsTheDefault) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nDataDir=\nRenderPath =   \n");
  IniFile ini = LdrawIni();
  // The default stands in for a missing key, not for an empty value. "DataDir=" is present, so it
  // reads as empty, and so does a value made of blanks.
  EXPECT_EQ(ini.GetString("DataDir", "default"), "");
  EXPECT_EQ(ini.GetString("RenderPath", "default"), "");
  EXPECT_EQ(ini.GetString("Author", "default"), "default");
  EXPECT_EQ(ini.GetString("DataDir", "default", "Other"), "default");
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
  WriteBytes(PathOf("LDRAW.INI"), "[qUILLON]\nmAINlEFT = 321 \n");
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "321");
  EXPECT_EQ(ini.GetString("MAINLEFT", "100", "QUILLON"), "321");
  EXPECT_EQ(ini.PutString("mainleft", "7"), 1);
  // A change replaces just the value: the key's spelling and the blanks around "=" stay, while the
  // blank that followed 321 goes with the old value.
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[qUILLON]\nmAINlEFT = 7\n");
}

TEST_F(IniFileTest, AForeignFileKeepsEveryOtherByte) {
  WriteBytes(PathOf("LDRAW.INI"), kForeign);
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "1200");
  EXPECT_EQ(ini.GetString("MainTop", "100"), "900");
  EXPECT_EQ(ini.GetString("DataDir", "d"), "");
  EXPECT_EQ(ini.GetString("Author", "a", "LDraw Add-On"), "Someone Else");
  // The section named in the call before is still current, so other.key is looked up in [LDraw
  // Add-On]. The two blanks after "keep me" are trimmed from the result but stay in the file.
  EXPECT_EQ(ini.GetString("other.key", "a"), "keep me");
  EXPECT_EQ(ini.GetString("X", "a", "last"), "1");

  ini.SetSection("Quillon");
  EXPECT_EQ(ini.PutString("MainLeft", "1300"), 1);           // changed in place
  EXPECT_EQ(ini.PutString("DataDir", "/home/me/parts"), 1);  // empty value filled
  // The new line goes after the section's last line that is not blank, so the two blank lines that
  // part it from [LDraw Add-On] stay below it.
  EXPECT_EQ(ini.PutString("MainWidth", "4700"), 1);          // appended to the section
  EXPECT_EQ(ini.PutString("MainTop", "900"), 1);             // unchanged
  EXPECT_EQ(ini.PutString("Author", "Me", "LDraw Add-On"), 1);
  // The file ends in "x=1" without a line break. Adding "y=2" directly would give "x=1y=2", so the
  // old line gets the file's own CR LF first.
  EXPECT_EQ(ini.PutString("y", "2", "Last"), 1);  // the final line gets its break
  // A section that does not exist yet is added at the end of the file, using the CR LF breaks
  // found there.
  EXPECT_EQ(ini.PutString("Key", "v", "New One"), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "; LDraw settings, shared by several programs\r\n"
            "\r\n"
            "[LDraw]\r\n"
            "BaseDirectory=C:\\LDraw\r\n"
            "\r\n"
            "[QUILLON]   ; ours, in capitals\r\n"
            "  mainleft =  1300\r\n"
            "MAINTOP=900\r\n"
            "; a comment inside our section\r\n"
            "DataDir=/home/me/parts\r\n"
            "MainWidth=4700\r\n"
            "\r\n"
            "\r\n"
            "[LDraw Add-On]\r\n"
            "author = Me\r\n"
            "Other.Key=keep me  \r\n"
            "[Last]\r\n"
            "x=1\r\n"
            "y=2\r\n"
            "[New One]\r\n"
            "Key=v\r\n");

  ini.SetSection("Quillon");
  EXPECT_EQ(ini.DeleteEntry("MAINTOP"), 1);
  // The header and its lines go, up to the next header. The two blank lines above it belong to
  // [QUILLON] and stay, and the section is found despite its different case.
  EXPECT_EQ(ini.DeleteSection("ldraw add-on"), 1);
  EXPECT_EQ(ini.Section(), "");
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "; LDraw settings, shared by several programs\r\n"
            "\r\n"
            "[LDraw]\r\n"
            "BaseDirectory=C:\\LDraw\r\n"
            "\r\n"
            "[QUILLON]   ; ours, in capitals\r\n"
            "  mainleft =  1300\r\n"
            "; a comment inside our section\r\n"
            "DataDir=/home/me/parts\r\n"
            "MainWidth=4700\r\n"
            "\r\n"
            "\r\n"
            "[Last]\r\n"
            "x=1\r\n"
            "y=2\r\n"
            "[New One]\r\n"
            "Key=v\r\n");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, DeleteEntryAndDeleteSection) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nMainLeft=1\nMainTop=2\n[LDraw Add-On]\nAuthor=Me\n");
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.DeleteEntry("mainleft"), 1);
  EXPECT_EQ(ini.GetString("MainLeft", "gone"), "gone");
  // Deleting a key that is not there counts as success, because the wanted state already holds.
  EXPECT_EQ(ini.DeleteEntry("NoSuchKey"), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[Quillon]\nMainTop=2\n[LDraw Add-On]\nAuthor=Me\n");

  EXPECT_EQ(ini.DeleteSection(), 1);
  EXPECT_EQ(ini.Section(), "");
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[LDraw Add-On]\nAuthor=Me\n");
  // No section is current after DeleteSection, so the reads that follow have to name one.
  EXPECT_EQ(ini.GetString("Author", "x", "LDraw Add-On"), "Me");
  EXPECT_EQ(ini.GetString("MainTop", "gone", "Quillon"), "gone");
  EXPECT_EQ(ini.DeleteSection("No Such Section"), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[LDraw Add-On]\nAuthor=Me\n");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, OptionalArgumentsSetFileThenSection) {
  const std::string other = PathOf("other.ini");
  WriteBytes(other, "[S]\nk=from other\n");
  IniFile ini = LdrawIni();
  // The file must be applied before the section: setting the file empties the section, so the
  // other order would lose "S".
  EXPECT_EQ(ini.GetString("k", "d", "S", other), "from other");
  EXPECT_EQ(ini.File(), other);
  EXPECT_EQ(ini.Section(), "S");
  // nullopt means that no section is given. The file argument resets the section even though the
  // same file is already current, so PutString has nowhere to write.
  EXPECT_EQ(ini.PutString("j", "2", std::nullopt, other), 0);  // a file alone resets the section
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"Ini File has not been registered! (Section, PutString)"});
  EXPECT_EQ(ReadBytes(other), "[S]\nk=from other\n");
}

TEST_F(IniFileTest, ALongValueReadsBackWhole) {
  IniFile ini = LdrawIni();
  std::string folder;
  while (folder.size() < 5000) folder += "/a folder with a long name";
  // Each piece is 26 characters, so the loop stops at 193 pieces, or 5018 characters. A read
  // through a smaller fixed buffer would cut the value short.
  EXPECT_EQ(ini.PutString("DataDir", folder), 1);
  EXPECT_EQ(ini.GetString("DataDir", ""), folder);
  EXPECT_EQ(ini.Entry("DataDir"), folder);
}

TEST_F(IniFileTest, EntrySetWritesByTheValuesType) {
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.SetEntry("Short", int16_t{-12}), 1);
  EXPECT_EQ(ini.SetEntry("Long", int32_t{123456}), 1);
  EXPECT_EQ(ini.SetEntry("Single", 4700.0f), 1);
  EXPECT_EQ(ini.SetEntry("Double", 4700.0), 1);
  EXPECT_EQ(ini.SetEntry("Fraction", 0.25), 1);
  // 0.1f must be turned into text as a float. Widened to double first it is 0.10000000149..., and
  // those extra digits would end up in the file.
  EXPECT_EQ(ini.SetEntry("Tenth", 0.1f), 1);
  EXPECT_EQ(ini.SetEntry("Flag", true), 1);
  EXPECT_EQ(ini.SetEntry("Off", false), 1);
  // A string literal has to arrive as text: a pointer also converts to bool, and taking that path
  // would write True.
  EXPECT_EQ(ini.SetEntry("Text", "C:\\ldraw"), 1);
  EXPECT_EQ(ini.SetEntry("Text2", std::string("two words")), 1);
  // A value that holds nothing writes no line and returns 0. That differs from nullptr below,
  // which deletes the key.
  EXPECT_EQ(ini.SetEntry("Nothing", IniValue{}), 0);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "[Quillon]\nShort=-12\nLong=123456\nSingle=4700\nDouble=4700\nFraction=0.25\n"
            "Tenth=0.1\nFlag=True\nOff=False\nText=C:\\ldraw\nText2=two words\n");
  EXPECT_EQ(ini.SetEntry("Long", nullptr), 1);
  EXPECT_EQ(ini.GetString("Long", "deleted"), "deleted");
}

TEST_F(IniFileTest, GeneralNumberText) {
  EXPECT_EQ(GeneralNumberText(4700.0), "4700");
  EXPECT_EQ(GeneralNumberText(-500.0f), "-500");
  // Negative zero loses its sign, so a position of -0.0 does not appear in the file as "-0".
  EXPECT_EQ(GeneralNumberText(-0.0), "0");
  EXPECT_EQ(GeneralNumberText(1e20), "1e+20");
  EXPECT_EQ(GeneralNumberText(2.5), "2.5");
  // Sixteen digits are enough here for the text to read back as the same double.
  EXPECT_EQ(GeneralNumberText(1.0 / 3.0), "0.3333333333333333");
}

TEST_F(IniFileTest, IntegersAndFlags) {
  WriteBytes(PathOf("LDRAW.INI"),
             "[Quillon]\nA=42\nB=-7\nC=+8\nD=12abc\nE=99999\nF=\n"
             "T1=yes\nT2= On \nT3=-1\nT4=t\nF1=no\nF2=maybe\nF3=0\n");
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetInteger("A", 5), 42);
  EXPECT_EQ(ini.GetInteger("B", 5), -7);
  EXPECT_EQ(ini.GetInteger("C", 5), 8);
  // The whole value has to be a number: "12abc" gives the default, not 12.
  EXPECT_EQ(ini.GetInteger("D", 5), 5);
  // 99999 lies beyond the 16-bit limit of 32767, so the default comes back instead of a wrapped
  // number.
  EXPECT_EQ(ini.GetInteger("E", 5), 5);
  EXPECT_EQ(ini.GetInteger("F", 5), 5);
  EXPECT_EQ(ini.GetInteger("Missing", 5), 5);
  EXPECT_EQ(ini.IntegerEntry("A"), 42);
  EXPECT_EQ(ini.IntegerEntry("Missing"), 0);
  for (const char* key : {"T1", "T2", "T3", "T4"}) EXPECT_TRUE(ini.GetBoolean(key, false)) << key;
  // A key that is present decides the result by itself. An unknown word such as "maybe" and an
  // empty value read as false even though the default is true.
  for (const char* key : {"F1", "F2", "F3", "F"}) EXPECT_FALSE(ini.GetBoolean(key, true)) << key;
  EXPECT_TRUE(ini.GetBoolean("Missing", true));
  EXPECT_FALSE(ini.GetBoolean("Missing", false));

  // The smallest 16-bit value has to survive the way to text and back.
  EXPECT_EQ(ini.PutInteger("A", -32768), 1);
  EXPECT_EQ(ini.GetInteger("A", 0), -32768);
  EXPECT_EQ(ini.PutBoolean("T1", false), 1);
  EXPECT_EQ(ini.GetString("T1", ""), "False");
  EXPECT_EQ(ini.SetIntegerEntry("B", int16_t{3}), 1);
  EXPECT_EQ(ini.GetString("B", ""), "3");
  // nullopt deletes the key, so a later read gives its default. ClearEntry below keeps the key
  // with an empty value, so the read gives "" instead.
  EXPECT_EQ(ini.SetIntegerEntry("B", std::nullopt), 1);
  EXPECT_EQ(ini.GetString("B", "gone"), "gone");
  EXPECT_EQ(ini.ClearEntry("C"), 1);
  EXPECT_EQ(ini.GetString("C", "default"), "");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, ListingSectionsAndKeys) {
  WriteBytes(PathOf("LDRAW.INI"),
             "; [NotASection]\n[Quillon]\nMainLeft=1\nmainleft=2\nDataDir = /x \n"
             "[LDraw Add-On] ; remark\nAuthor=Me\n[List]\nCount=3\nItem0=zero\nITEM2=two\n");
  IniFile ini = LdrawIni();
  // Each name ends in a NUL and one more NUL closes the list. The s suffix is needed because a
  // plain C string would end at the first NUL.
  EXPECT_EQ(ini.GetSections(), "Quillon\0LDraw Add-On\0List\0\0"s);
  // The old element shows that the call replaces the list's contents and does not add to them;
  // table and items below start out filled for the same reason.
  std::vector<std::string> sections{"old"};
  EXPECT_EQ(ini.GetSectionsEx(sections), 3);
  EXPECT_EQ(sections, (std::vector<std::string>{"Quillon", "LDraw Add-On", "List"}));
  EXPECT_TRUE(ini.SectionExists());
  // Unlike GetString, asking about another section leaves the current one alone, as the check of
  // Section() below confirms.
  EXPECT_TRUE(ini.SectionExists("ldraw add-on"));
  EXPECT_FALSE(ini.SectionExists("NotASection"));
  EXPECT_EQ(ini.Section(), "Quillon");

  // Here NULs stand just between the keys, with none at the end. "mainleft" is the same key as
  // "MainLeft" and is listed once; the table below shows that the first value, 1, wins.
  EXPECT_EQ(ini.GetSectionEntries(), "MainLeft\0DataDir"s);
  std::vector<std::pair<std::string, std::string>> table{{"old", "row"}};
  EXPECT_EQ(ini.GetSectionEntriesEx(table), 2);
  EXPECT_EQ(table, (std::vector<std::pair<std::string, std::string>>{{"MainLeft", "1"},
                                                                     {"DataDir", "/x"}}));
  std::vector<std::pair<std::string, long>> items{{"old", 9}};
  // Count sets the number of rows, and the rows come from Item0 to Item2. Item1 is missing but
  // keeps its place as an empty text, so the number in each pair still matches its index.
  EXPECT_EQ(ini.islLoad(items, "List"), 3);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, long>>{{"zero", 0}, {"", 1}, {"two", 2}}));
  EXPECT_EQ(ini.FlushCache(), 1);
  EXPECT_TRUE(services.messages.empty());

  WriteBytes(PathOf("empty.ini"), "; nothing\n");
  ini.SetFile("empty.ini");
  // A file without sections gives the two closing NULs, while an object without a file gives an
  // empty string, as the misuse test shows.
  EXPECT_EQ(ini.GetSections(), "\0\0"s);
}

// ---------------------------------------------------------------------------
// Misuse.

TEST_F(IniFileTest, MisuseIsReportedAndTouchesNoFile) {
  IniFile ini(services);
  std::vector<std::string> list;
  std::vector<std::pair<std::string, std::string>> table;
  std::vector<std::pair<std::string, long>> items;

  // The calls from here on must keep the order of the contexts list below, where each reporting
  // call has one element. A call added here needs its context at the same position.
  ini.SetSection("Quillon");  // before any file
  EXPECT_EQ(ini.FlushCache(), 0);
  EXPECT_EQ(ini.GetSections(), "");
  EXPECT_EQ(ini.GetSectionsEx(list), 0);
  EXPECT_EQ(ini.GetSectionEntriesEx(table), 0);
  ini.SetFile("LDRAW.INI");  // a file, but no section
  // Misuse returns an empty or zero result, not the caller's default: "" instead of "default"
  // here, and 0 instead of 5 from GetInteger below.
  EXPECT_EQ(ini.GetString("k", "default"), "");
  EXPECT_EQ(ini.Entry("k"), "");
  EXPECT_EQ(ini.PutString("k", "v"), 0);
  EXPECT_EQ(ini.PutBoolean("k", true), 0);
  EXPECT_EQ(ini.PutInteger("k", 1), 0);
  EXPECT_EQ(ini.GetInteger("k", 5), 0);
  EXPECT_FALSE(ini.GetBoolean("k", true));
  EXPECT_EQ(ini.DeleteEntry("k"), 0);
  EXPECT_EQ(ini.DeleteSection(), 0);
  EXPECT_EQ(ini.ClearEntry("k"), 0);
  EXPECT_EQ(ini.GetSectionEntries(), "");
  EXPECT_FALSE(ini.SectionExists());
  // No section is set here either, yet the device calls report the file's type: they need
  // SYSTEM.INI, mode 1.
  EXPECT_EQ(ini.SysDevAdd("x.386"), 0);  // not SYSTEM.INI
  EXPECT_EQ(ini.SysDevGetList(list), 0);
  EXPECT_FALSE(ini.SysDevLoaded("x.386"));
  EXPECT_EQ(ini.SysDevRemove("x.386"), 0);
  // SetEntry reports under the name PutString, and islLoad under GetInteger. islLoad gives up
  // after that one report, so it adds one message and not one for each item.
  EXPECT_EQ(ini.SetEntry("k", "v"), 0);
  EXPECT_EQ(ini.islLoad(items), 0);
  ini.SetSection("Quillon");
  EXPECT_EQ(ini.DeleteSection(), 1);
  EXPECT_EQ(ini.GetString("k", "d"), "");  // DeleteSection cleared the section

  const std::vector<std::string> contexts = {
      "File, Let Section",          "File, FlushCache",          "File, GetSections",
      "File, GetSectionsEx",        "File, GetSectionEntriesEx", "Section, GetString",
      "Section, GetString",         "Section, PutString",        "Section, PutBoolean",
      "Section, PutInteger",        "Section, GetInteger",       "Section, GetBoolean",
      "Section, DeleteEntry",       "Section, DeleteSection",    "Section, ClearEntry",
      "Section, GetSectionEntries", "Section, SectionExists",    "Type, SysDevAdd",
      "Type, SysDevGetList",        "Type, SysDevLoaded",        "Type, SysDevRemove",
      "Section, PutString",         "Section, GetInteger",       "Section, GetString"};
  // The loop below indexes messages by the expected count, so a mismatch has to end the test here.
  ASSERT_EQ(services.messages.size(), contexts.size());
  for (std::size_t i = 0; i < contexts.size(); ++i) {
    EXPECT_EQ(services.messages[i], "Ini File has not been registered! (" + contexts[i] + ")");
    EXPECT_EQ(services.titles[i], "ZXIni Logic Error");
    EXPECT_EQ(services.icons[i], MessageIcon::Exclamation);
  }
  EXPECT_EQ(fs::directory_iterator(dir), fs::directory_iterator());
}

// ---------------------------------------------------------------------------
// Refusals and bad files.

TEST_F(IniFileTest, KeysAndValuesThatWouldBreakLinesAreRefused) {
  const std::string before = "[Quillon]\nMainLeft=1\n";
  WriteBytes(PathOf("LDRAW.INI"), before);
  IniFile ini = LdrawIni();
  // A line break inside a value would start a new line of the file: "\r\n[Evil]" would plant a
  // section header. The s suffix keeps the text after a NUL part of the string.
  for (const std::string& value : {"a\rb"s, "a\nb"s, "a\0b"s, "\r\n[Evil]"s}) {
    EXPECT_EQ(ini.PutString("MainLeft", value), 0);
    EXPECT_EQ(ini.PutString("New", value), 0);
    EXPECT_EQ(ini.SetEntry("New", value), 0);
  }
  // Each of these keys would read back as something else: "a=b" as the key "a", "[Evil]" as a
  // header and ";x" as a comment. Reading with such a key just gives the default.
  for (const std::string& key :
       {""s, "   "s, "a=b"s, "[Evil]"s, ";x"s, "a\rb"s, "a\nb"s, "a\0b"s}) {
    EXPECT_EQ(ini.PutString(key, "v"), 0);
    EXPECT_EQ(ini.DeleteEntry(key), 0);
    EXPECT_EQ(ini.GetString(key, "default"), "default");
  }
  // A "]" would end the header early, so "[a]b]" would name the section "a".
  EXPECT_EQ(ini.PutString("k", "v", "a]b"), 0);
  EXPECT_EQ(ini.PutString("k", "v", "a\nb"), 0);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), before);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, BadFilesReadAsDefaultsAndAreNotWritten) {
  std::string garbage;
  // 131 is odd, so any 256 steps in a row pass through all 256 byte values. The 4096 bytes hold
  // each value sixteen times, NUL included.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  const std::string withNul = "[Quillon]\nMainLeft=5\n\0\n"s;
  // Apart from its length this is a proper file: the third line is a comment of 1048578
  // characters. MainLeft stands above it and still must not be read, since a bad file is refused
  // as a whole.
  const std::string longLine = "[Quillon]\nMainLeft=5\n; " + std::string(1 << 20, 'x') + "\n";
  for (const std::string& bytes : {garbage, withNul, longLine}) {
    WriteBytes(PathOf("LDRAW.INI"), bytes);
    IniFile ini = LdrawIni();
    EXPECT_EQ(ini.GetString("MainLeft", "100"), "100");
    EXPECT_EQ(ini.GetInteger("MainLeft", 100), 100);
    EXPECT_EQ(ini.GetSections(), "\0\0"s);
    EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
    // Deleting returns 0 here, unlike for a missing key in a readable file, where it returns 1:
    // nothing can be said about what this file holds.
    EXPECT_EQ(ini.DeleteEntry("MainLeft"), 0);
    EXPECT_EQ(ini.DeleteSection(), 0);
    EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), bytes);
  }
  EXPECT_TRUE(services.messages.empty());
}

// Another kind of file in the settings file's place (through a link, too)
// reads as holding no keys and is never written, with a message that names
// its first line that no INI file has.
TEST_F(IniFileTest, AFileThatIsNoIniTextIsNeverWritten) {
  std::string garbage;
  // The remainder plus one runs from 1 to 255, so there is no NUL in the text and the refusal has
  // to come from its lines.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 255 + 1);
  struct Case {
    std::string text;
    int line;  // the first line no INI file has
  };
  const Case cases[] = {
      {garbage, 1},
      {"root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n", 1},
      {"; fine so far\r\n[Quillon]\r\nMainLeft=1\r\nno equals here\r\n", 4},
      {"[Quillon]\n\n[LDraw Add-On\nAuthor=Jane\n", 3},
  };
  for (const Case& c : cases) {
    for (const bool linked : {false, true}) {
      // Removes the file or the link itself, not a link's target. Otherwise the next WriteBytes
      // would write through the old link, and create_symlink would fail on a name already taken.
      fs::remove(PathOf("LDRAW.INI"));
      if (linked) {
        WriteBytes(PathOf("copy"), c.text);
        fs::create_symlink(PathOf("copy"), PathOf("LDRAW.INI"));
      } else {
        WriteBytes(PathOf("LDRAW.INI"), c.text);
      }
      IniFile ini = LdrawIni();
      EXPECT_EQ(ini.GetString("MainLeft", "100"), "100");
      EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
      EXPECT_EQ(ini.PutStrings({{"Quillon", "MainTop", "1"}, {"LDraw Add-On", "Author", "Ann"}}),
                0);
      EXPECT_EQ(ini.WriteError(), "cannot write " + PathOf("LDRAW.INI") +
                                      ": it cannot be read as a settings file: its line " +
                                      std::to_string(c.line) +
                                      " is not a section, a key, a comment or blank");
      // For a linked case the bytes are checked in the target, and the next line checks that the
      // link was not replaced by a file.
      EXPECT_EQ(ReadBytes(PathOf(linked ? "copy" : "LDRAW.INI")), c.text);
      EXPECT_EQ(fs::is_symlink(PathOf("LDRAW.INI")), linked);
    }
  }
}

TEST_F(IniFileTest, AFolderInTheFilesPlaceReadsAsDefaults) {
  fs::create_directories(PathOf("LDRAW.INI"));
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "100");
  EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
  EXPECT_TRUE(fs::is_directory(PathOf("LDRAW.INI")));

  // A FIFO neither blocks the read nor takes a write.
  ASSERT_EQ(::mkfifo(PathOf("fifo.ini").c_str(), 0600), 0);
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
  // open would hang the test. The arguments also make fifo.ini the current file for the write that
  // follows.
  EXPECT_EQ(ini.GetString("MainLeft", "100", "Quillon", PathOf("fifo.ini")), "100");
  EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
  EXPECT_TRUE(fs::is_fifo(PathOf("fifo.ini")));
}

TEST_F(IniFileTest, AnUnreadableFileReadsAsDefaultsAndIsNotWritten) {
  if (RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  const std::string before = "[Quillon]\nMainLeft=5\n";
  WriteBytes(PathOf("LDRAW.INI"), before);
  fs::permissions(PathOf("LDRAW.INI"), fs::perms::owner_write);
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "100");
  EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
  // Without the read permission back, ReadBytes could not open the file and would return an empty
  // string.
  fs::permissions(PathOf("LDRAW.INI"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), before);
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFileWhole) {
  if (RunningAsRoot()) GTEST_SKIP() << "root writes everywhere";
  const std::string before = kForeign;
  WriteBytes(PathOf("LDRAW.INI"), before);
  IniFile ini = LdrawIni();

  // A read-only folder: no temporary file (nor lock file) can be made, so
  // the writable file is written in place.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  // Read and search bits are enough to open a file already in the folder; what is missing is the
  // right to add or rename entries.
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "1200");
  EXPECT_EQ(ini.PutString("MainLeft", "7"), 1);
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "7");
  // There is no file to fall back on here, so the write fails at creating one. The call also
  // leaves new.ini as the current file, which is why SetFile is called again below.
  EXPECT_EQ(ini.PutString("k", "v", "S", PathOf("new.ini")), 0);
  EXPECT_EQ(ini.WriteError(), "cannot write " + PathOf("new.ini") + ": cannot create a file in " +
                                  dir.string() + ": Permission denied");
  fs::permissions(dir, fs::perms::owner_all);
  // The one entry is LDRAW.INI: neither write left a temporary or lock file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  WriteBytes(PathOf("LDRAW.INI"), before);
  ini.SetFile("LDRAW.INI");

  // A read-only file in a writable folder.
  fs::permissions(PathOf("LDRAW.INI"), fs::perms::owner_read);
  ini.SetSection("Quillon");
  // Renaming a new file over this one needs write permission on the folder alone and would
  // succeed. The refusal shows that the file's own read-only mode is respected.
  EXPECT_EQ(ini.PutString("MainLeft", "7"), 0);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), before);
  EXPECT_EQ(fs::status(PathOf("LDRAW.INI")).permissions(), fs::perms::owner_read);

  // A missing folder.
  EXPECT_EQ(ini.PutString("k", "v", "S", PathOf("missing/x.ini")), 0);
  EXPECT_FALSE(fs::exists(PathOf("missing")));
}

TEST_F(IniFileTest, AWriteKeepsPermissionsAndSymbolicLinks) {
  WriteBytes(PathOf("real.ini"), "[Quillon]\nMainLeft=1\n");
  fs::permissions(PathOf("real.ini"), fs::perms::owner_read | fs::perms::owner_write);
  // The link's target is relative, so it has to be resolved from the link's folder and not from
  // the working directory.
  fs::create_symlink("real.ini", PathOf("LDRAW.INI"));
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.GetString("MainLeft", "100"), "1");
  EXPECT_EQ(ini.PutString("MainLeft", "2"), 1);
  // Renaming a new file onto the link's own name would have replaced the link and left real.ini
  // with the old value.
  EXPECT_TRUE(fs::is_symlink(PathOf("LDRAW.INI")));
  EXPECT_EQ(ReadBytes(PathOf("real.ini")), "[Quillon]\nMainLeft=2\n");
  EXPECT_EQ(fs::status(PathOf("real.ini")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The two entries are the link and real.ini, so no helper file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(IniFileTest, AnUnchangedValueRewritesNothing) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nMainLeft=1\n");
  // A changed file is written anew and renamed into place, which gives the name another inode.
  // Both files exist until the rename, so the numbers cannot be the same, and an equal number
  // means that no new file took its place.
  const auto inode = [&] {
    struct stat info {};
    ::stat(PathOf("LDRAW.INI").c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode();
  IniFile ini = LdrawIni();
  EXPECT_EQ(ini.PutString("MainLeft", "1"), 1);
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(ini.PutString("MainLeft", "2"), 1);
  EXPECT_NE(inode(), before);
}

// ---------------------------------------------------------------------------
// SYSTEM.INI device lines.

TEST_F(IniFileTest, SystemIniDeviceLines) {
  const std::string before =
      "[boot]\r\nshell=Explorer.exe\r\n\r\n[386Enh]\r\ndevice=*vpicd\r\n"
      "DEVICE=C:\\WINDOWS\\SYSTEM\\vshare.386 ;shared\r\nkeyboard=*vkd\r\n\r\n[Other]\r\n";
  WriteBytes(PathOf("SYSTEM.INI"), before);
  IniFile ini(services);
  ini.SetFile("SYSTEM.INI");
  ASSERT_EQ(ini.IniType(), 1);

  std::vector<std::string> list;
  // Two of the three lines in [386Enh] count: the key must be "device" in any case, so keyboard is
  // left out, and the remark after ";" is not part of the value.
  EXPECT_EQ(ini.SysDevGetList(list), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"*vpicd", "C:\\WINDOWS\\SYSTEM\\vshare.386"}));
  EXPECT_TRUE(ini.SysDevLoaded("VSHARE.386"));
  // Without paths the last part of the name is enough for a match; with them the whole path has to
  // agree, still without regard to case.
  ini.SetUseDevicePaths(true);
  EXPECT_FALSE(ini.SysDevLoaded("VSHARE.386"));
  EXPECT_TRUE(ini.SysDevLoaded("c:\\windows\\system\\VSHARE.386"));
  // The removal of "vshare.386" below depends on matching by bare name.
  ini.SetUseDevicePaths(false);

  // The second argument becomes the remark on the line. The third is the extension of a backup,
  // System.bak, which holds the file as it was before the change.
  EXPECT_EQ(ini.SysDevAdd("quillon.386", "for Quillon", "bak"), 1);
  EXPECT_EQ(ReadBytes(PathOf("System.bak")), before);
  EXPECT_EQ(ini.SysDevAdd("QUILLON.386"), 1);  // there already: unchanged
  // The new line follows keyboard, the section's last line that is not blank. QUILLON.386 was
  // taken as already present, so there is one line and not two.
  const std::string added =
      "[boot]\r\nshell=Explorer.exe\r\n\r\n[386Enh]\r\ndevice=*vpicd\r\n"
      "DEVICE=C:\\WINDOWS\\SYSTEM\\vshare.386 ;shared\r\nkeyboard=*vkd\r\n"
      "device=quillon.386    ;for Quillon\r\n\r\n[Other]\r\n";
  EXPECT_EQ(ReadBytes(PathOf("SYSTEM.INI")), added);
  EXPECT_TRUE(ini.SysDevLoaded("quillon.386"));

  EXPECT_EQ(ini.SysDevRemove("vshare.386"), 1);
  EXPECT_EQ(ReadBytes(PathOf("SYSTEM.INI")),
            "[boot]\r\nshell=Explorer.exe\r\n\r\n[386Enh]\r\ndevice=*vpicd\r\n"
            "keyboard=*vkd\r\ndevice=quillon.386    ;for Quillon\r\n\r\n[Other]\r\n");
  EXPECT_EQ(ini.SysDevAdd("bad\ndevice"), 0);
  // A slash in the extension would put the backup outside the settings folder, so the whole call
  // is refused.
  EXPECT_EQ(ini.SysDevAdd("x.386", std::nullopt, "../escape"), 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(IniFileTest, ProgramsWritingTheSameFileAtOnceLoseNoWrite) {
  constexpr int kWriters = 4;
  constexpr int kKeys = 50;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit. Returning from the test body would run its copy of TearDown
    // and delete the folder while the others still write.
    if (child == 0) {
      IniFile ini = LdrawIni();
      int failures = 0;
      for (int k = 0; k < kKeys; ++k)
        failures += ini.PutString("w" + std::to_string(w) + "k" + std::to_string(k), "1") != 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(child);
  }
  for (pid_t child : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  IniFile ini = LdrawIni();
  std::vector<std::pair<std::string, std::string>> table;
  // The keys all differ, from w0k0 to w3k49, so 4 writers with 50 keys each must leave 200. Two
  // programs that read the same old content and wrote in turn would leave fewer.
  EXPECT_EQ(ini.GetSectionEntriesEx(table), kWriters * kKeys);
  // The lock file goes with its last holder.
  EXPECT_FALSE(fs::exists(PathOf("LDRAW.INI.lock")));
}

// Another program's hold on the lock file, as flock gives it.
class HeldLock {
 public:
  // Creates the lock file if needed and waits until the lock is granted. flock belongs to the open
  // file and not to the process, so an IniFile in the same process that opens the path again is
  // shut out as another program would be.
  explicit HeldLock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    ::flock(fd_, LOCK_EX);
  }
  // Closing the one descriptor lets the lock go. The file itself stays on disk, so what follows
  // must cope with a lock file that nobody holds.
  ~HeldLock() { ::close(fd_); }
  // A copy would close the same descriptor a second time and could let go of the lock early.
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

TEST_F(IniFileTest, AWriteGivesUpOnALockHeldPastItsLimit) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nMainLeft=1\n");
  IniFile ini = LdrawIni();
  ini.SetLockWaitLimit(std::chrono::milliseconds(20));
  {
    const HeldLock held(PathOf("LDRAW.INI.lock"));
    EXPECT_EQ(ini.PutString("MainLeft", "2"), 0);
    EXPECT_EQ(ini.WriteError(), "cannot write " + PathOf("LDRAW.INI") + ": " +
                                    PathOf("LDRAW.INI.lock") + " is held by another program");
    EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[Quillon]\nMainLeft=1\n");
  }
  // The lock file may still lie there, but with no holder it does not stop the write. The success
  // also empties the error text.
  EXPECT_EQ(ini.PutString("MainLeft", "2"), 1);
  EXPECT_EQ(ini.WriteError(), "");
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[Quillon]\nMainLeft=2\n");
}

// Whether the thread sleeps (here: between two tries for the lock).
bool Sleeping(pid_t thread) {
  std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The thread's name stands in parentheses and may itself contain blanks or parentheses. In "12
  // (a) b) S 1" the last ") " is the one before the state letter, two characters further on.
  const size_t end = text.rfind(") ");
  // A thread that has ended has no such file; the text is then empty and the answer is false.
  return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
}

// The window notes a termination signal in its handler and closes later:
// its exit write still waits for the lock, which the other window, told to
// end by the same signal, is about to let go, and then writes.
TEST_F(IniFileTest, ATerminationSignalDoesNotEndTheWaitForTheLock) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nMainTop=7\n");
  // Held in an optional so that the lock can be let go in the middle of the test.
  std::optional<HeldLock> held(std::in_place, PathOf("LDRAW.INI.lock"));
  NoteTermination();
  // The writer sets these two while the main thread polls them, so they are atomic. The plain
  // result and error are read after join, which orders the accesses.
  std::atomic<pid_t> thread{0};
  std::atomic<bool> done{false};
  int16_t result = -1;
  std::string error;
  std::thread writer([&] {
    thread = static_cast<pid_t>(::syscall(SYS_gettid));
    IniFile ini = LdrawIni();
    // An hour is far longer than the test takes, so the limit cannot be what ends the wait.
    ini.SetLockWaitLimit(std::chrono::hours(1));
    result = ini.PutString("MainLeft", "2");
    error = ini.WriteError();
    done = true;
  });
  // The lock goes once the writer has tried for it and waits (or gave up).
  const bool tried = testing::Eventually([&] { return done || (thread != 0 && Sleeping(thread)); });
  // The lock must go before the join: the writer would otherwise sit out its hour while the main
  // thread waits for it.
  held.reset();
  writer.join();
  // Undone before the ASSERT, which leaves the function when it fails; the note would then still
  // stand for later tests in this process.
  ForgetTermination();
  ASSERT_TRUE(tried);
  EXPECT_EQ(result, 1) << error;
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")), "[Quillon]\nMainTop=7\nMainLeft=2\n");
}

TEST_F(IniFileTest, SeveralEntriesGoInOneWrite) {
  WriteBytes(PathOf("LDRAW.INI"), "[Quillon]\nMainLeft=\nMainTop=5\n");
  IniFile ini = LdrawIni();
  FileEvents writes(dir.string(), IN_CREATE | IN_MOVED_TO);
  const std::vector<IniEntry> entries = {{"Quillon", "MainLeft", "1"},
                                         {"Quillon", "MainTop", "2"},
                                         {"LDraw Add-On", "Author", "Jane"}};
  // With true, an entry is written where the key is missing or its value is empty: MainLeft is
  // filled and Author added, while MainTop keeps its 5.
  EXPECT_EQ(ini.PutStrings(entries, true), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "[Quillon]\nMainLeft=1\nMainTop=5\n[LDraw Add-On]\nAuthor=Jane\n");
  EXPECT_EQ(ini.PutStrings(entries), 1);
  EXPECT_EQ(ReadBytes(PathOf("LDRAW.INI")),
            "[Quillon]\nMainLeft=1\nMainTop=2\n[LDraw Add-On]\nAuthor=Jane\n");
  // Each finished write moves one new file onto the name, so two calls give two moves, although
  // the first changed two entries in different sections.
  EXPECT_EQ(writes.Count("LDRAW.INI", IN_MOVED_TO), 2);
  // One entry that would break a line: none is written.
  EXPECT_EQ(ini.PutStrings({{"Quillon", "MainLeft", "3"}, {"Quillon", "Bad", "a\nb"}}), 0);
  EXPECT_EQ(ini.WriteError(), "cannot write " + PathOf("LDRAW.INI") +
                                  ": [Quillon] Bad or its value would break the file's lines");
  EXPECT_EQ(writes.Count("LDRAW.INI", IN_MOVED_TO), 0);
}

}  // namespace
}  // namespace quillon
