/*
 * Starts and ends a window over real temporary folders and checks what it reads from and writes to
 * LDRAW.INI, how it looks after loading, and which preview files and launched programs it clears
 * away. Start builds and loads a new window; End only unloads it, so its controls can still be
 * read until the next Start replaces it. Folders and services last for the whole test, so a second
 * Start reads what the first window wrote and messages add up over both. DefaultIni is the exact
 * text a first start leaves, which most option tests return to.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "file_events.h"
#include "form_fixture.h"
#include "preview/launching.h"
#include "settings/ini_file.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

// A window started and ended over real files: the settings in one folder,
// the program (and its preview files) in another.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    services.settingsFolder = settings.Path();
    services.programFolder = program.Path();
    services.previewFolder = program.Path();
  }

  // Events are wired and previews enabled before Form_Load, so loading already runs with both in
  // place. The assignment destroys a window left from an earlier Start, so references to that one
  // end here.
  Form1& Start() {
    form = std::make_unique<Form1>(services);
    WireWindowEvents(*form);
    form->PreviewFilesEnabled = true;
    Form_Load(*form);
    return *form;
  }
  void End() { Form_Unload(*form); }

  std::string Ini() { return FileText(settings / "LDRAW.INI"); }
  void SetIni(const std::string& text) { WriteText(settings / "LDRAW.INI", text); }

  // Compared byte for byte, so the order of the keys counts. OlderNames is missing on purpose: a
  // first start does not write it.
  std::string DefaultIni() {
    return "[Quillon]\nMainLeft=100\nMainTop=100\nMainWidth=4700\nMainHeight=3500\nDataDir=" +
           program.Path() +
           "\nCalculatorPath=xcalc\nTextEditorPath=xdg-open\nRenderPath=quillon-view\n"
           "LibraryConventions=0\nColourOutputLines=1\n"
           "[LDraw Add-On]\nAuthor=Quillon\n";
  }

  TempFolder settings, program;
  ScriptedServices services;
  // Declared last so that it is destroyed first, while the services and folders it was started
  // with still exist.
  std::unique_ptr<Form1> form;
};

TEST_F(StartupTest, AFirstStartWritesEveryDefault) {
  Form1& f = Start();
  EXPECT_EQ(Ini(), DefaultIni());
  EXPECT_EQ(f.Window.Left, 100);
  EXPECT_EQ(f.Window.Width, 4700);
  EXPECT_EQ(f.State.DataDir, program.Path());
  EXPECT_EQ(f.RenderPath.Text(), "quillon-view");
  EXPECT_EQ(f.Author.Text(), "Quillon");
  EXPECT_TRUE(services.messages.empty());
}

// The library-conventions mark is the one option kept in the settings: read
// before the lists are set, so the start-up Circle is proposed CCW, and
// written back at exit.
TEST_F(StartupTest, TheLibraryConventionsMarkIsKeptInTheSettings) {
  // Index 2 is the winding proposed without the mark. The second window proposes CCW from the
  // stored 1, and switching the mark off again brings the file back to the default text exactly.
  Start();
  EXPECT_FALSE(form->mnuLibraryConventions.Checked);
  EXPECT_EQ(form->ComboWinding.ListIndex(), 2);
  form->mnuLibraryConventions.Press();
  End();
  EXPECT_NE(Ini().find("LibraryConventions=1\n"), std::string::npos);

  Form1& again = Start();
  EXPECT_TRUE(again.mnuLibraryConventions.Checked);
  EXPECT_EQ(again.ComboWinding.Text(), "CCW");
  again.mnuLibraryConventions.Press();
  End();
  EXPECT_EQ(Ini(), DefaultIni());
}

// Colour Output Lines is on at a first start, and kept like the conventions.
TEST_F(StartupTest, TheColourMarkIsKeptInTheSettings) {
  Start();
  EXPECT_TRUE(form->mnuColourLines.Checked);
  EXPECT_TRUE(form->RichTextBox.Coloured);
  // The press has to reach the text box at once, not only the settings at exit.
  form->mnuColourLines.Press();
  EXPECT_FALSE(form->RichTextBox.Coloured);
  End();
  EXPECT_NE(Ini().find("ColourOutputLines=0\n"), std::string::npos);

  Form1& again = Start();
  EXPECT_FALSE(again.mnuColourLines.Checked);
  EXPECT_FALSE(again.RichTextBox.Coloured);
  again.mnuColourLines.Press();
  End();
  EXPECT_EQ(Ini(), DefaultIni());
}

// Older library names is off at a first start, which does not write it
// (the settings stay as they were); once turned on it is kept.
TEST_F(StartupTest, TheOlderNamesMarkIsKeptInTheSettings) {
  Start();
  EXPECT_FALSE(form->mnuOlderNames.Checked);
  form->mnuOlderNames.Press();
  End();
  EXPECT_NE(Ini().find("OlderNames=1\n"), std::string::npos);

  Form1& again = Start();
  EXPECT_TRUE(again.mnuOlderNames.Checked);
  again.mnuOlderNames.Press();
  End();
  // Once the key is in the file, turning the option off stores 0 and does not remove the key, so
  // the file no longer equals DefaultIni and only the one line is looked for.
  EXPECT_NE(Ini().find("OlderNames=0\n"), std::string::npos);
  EXPECT_FALSE(Start().mnuOlderNames.Checked);
  End();
}

TEST_F(StartupTest, DefaultProgramsAreTheFirstFoundOnThePath) {
  // leocad stands first in this list and is still passed over for ldview.
  services.onPath = {"leocad", "ldview", "kate", "mousepad", "kcalc"};
  Form1& f = Start();
  EXPECT_EQ(f.RenderPath.Text(), "ldview");
  EXPECT_EQ(f.TextEditorPath.Text(), "kate");
  EXPECT_EQ(f.CalculatorPath.Text(), "kcalc");
}

// LeoCAD draws nothing of a primitive that the file it opens references,
// so it is no default; our own viewer beside the program comes first.
TEST_F(StartupTest, TheDefaultViewerIsQuillonViewBesideTheProgram) {
  // The folder has a blank in its name, so the stored command must be quoted or it would split at
  // the blank.
  services.programFolder = "/opt/my tools";
  services.onPath = {"leocad", "ldview", "/opt/my tools/quillon-view"};
  EXPECT_EQ(Start().RenderPath.Text(), "\"/opt/my tools/quillon-view\"");
  // The first start stored its viewer, and a stored value wins over a default. The file has to go
  // before the default can be chosen again.
  form.reset();
  std::remove((settings / "LDRAW.INI").c_str());
  // With only leocad found, the bare name quillon-view is left as the default.
  services.onPath = {"leocad"};
  EXPECT_EQ(Start().RenderPath.Text(), "quillon-view");
}

TEST_F(StartupTest, TheStartUpStateOfTheWindow) {
  Form1& f = Start();
  EXPECT_EQ(f.NotesRichTextBox.Text(),
            "Notes:\r\nTypes that need work:\r\n"
            "Disc Negative: Ok for 16ths & 48ths, needs work for custom parts.\r\n"
            "Dish: no code yet, no standard made yet... and may go away or get renamed, or be a "
            "variant of a torus\r\n"
            "Torus: files where the ratio size is greater than .9999 do not have an established "
            "filename format yet.\r\n");
  EXPECT_EQ(f.NotesFrame.Left, 20);
  EXPECT_EQ(f.NotesFrame.Top, 20);
  EXPECT_TRUE(f.NotesFrame.Visible);
  EXPECT_FALSE(f.SettingsFrame.Visible);
  // No text has been generated yet, so both ways of saving start disabled.
  EXPECT_FALSE(f.SaveButton.Enabled);
  EXPECT_FALSE(f.FileMenuSaveAs.Enabled);
  EXPECT_EQ(f.State.BaseCaption, "Quillon");
  EXPECT_EQ(f.State.Divisions, 16);
  EXPECT_EQ(f.ComboType.ListIndex(), kCircle);
}

// MainHeight is present but empty and counts as missing: it becomes 3500 in the window and, as
// there is no End here, is already written to the file during the start. The viewer command keeps
// its quotes and arguments as stored.
TEST_F(StartupTest, StoredSettingsAreUsedAndEmptyOnesGetTheirDefault) {
  SetIni(
      "[Quillon]\nMainLeft=300\nMainTop=200\nMainWidth=6000\nMainHeight=\nDataDir=/data\n"
      "CalculatorPath=bc\nTextEditorPath=vi\nRenderPath=\"my viewer\" -x\n"
      "[LDraw Add-On]\nAuthor=Jane Doe\n");
  Form1& f = Start();
  EXPECT_EQ(f.Window.Left, 300);
  EXPECT_EQ(f.Window.Top, 200);
  EXPECT_EQ(f.Window.Width, 6000);
  EXPECT_EQ(f.Window.Height, 3500);
  EXPECT_EQ(f.State.DataDir, "/data");
  EXPECT_EQ(f.RenderPath.Text(), "\"my viewer\" -x");
  EXPECT_EQ(f.Author.Text(), "Jane Doe");
  EXPECT_NE(Ini().find("MainHeight=3500\n"), std::string::npos);
}

TEST_F(StartupTest, AForeignFileKeepsEveryOtherByteThroughStartAndExit) {
  // Section and key names differ in case from the ones the window writes, and must still be found,
  // or a second MainLeft or Author would be added. The lines end in CR LF, which the added ones
  // have to follow. New keys go after the last line of their section, here the comment "; mine".
  const std::string foreign =
      "; settings of several programs\r\n[Other]\r\nkey = value\r\n\r\n"
      "[quillon]\r\nmainleft=100\r\nMAINTOP=100\r\n; mine\r\n"
      "[LDRAW ADD-ON]\r\nAUTHOR=Jane\r\nOtherKey=1\r\n\r\n[Last]\r\nx=y\r\n";
  SetIni(foreign);
  Start();
  End();
  const std::string after = Ini();
  // The missing keys were added to the section; nothing else moved.
  EXPECT_EQ(after,
            "; settings of several programs\r\n[Other]\r\nkey = value\r\n\r\n"
            "[quillon]\r\nmainleft=100\r\nMAINTOP=100\r\n; mine\r\nMainWidth=4700\r\n"
            "MainHeight=3500\r\nDataDir=" +
                program.Path() +
                "\r\nCalculatorPath=xcalc\r\n"
                "TextEditorPath=xdg-open\r\nRenderPath=quillon-view\r\nLibraryConventions=0\r\n"
                "ColourOutputLines=1\r\n"
                "[LDRAW ADD-ON]\r\nAUTHOR=Jane\r\nOtherKey=1\r\n\r\n[Last]\r\nx=y\r\n");
}

TEST_F(StartupTest, ExitWritesBackOnlyWhatChanged) {
  Form1& f = Start();
  // The order is left, top, width, height, as the expected file shows.
  f.Window = {500, 600, 5000, 4000};
  f.State.DataDir = "/saved/here";
  f.Author.SetText("Jane");
  End();
  EXPECT_EQ(Ini(),
            "[Quillon]\nMainLeft=500\nMainTop=600\nMainWidth=5000\nMainHeight=4000\n"
            "DataDir=/saved/here\nCalculatorPath=xcalc\nTextEditorPath=xdg-open\n"
            "RenderPath=quillon-view\nLibraryConventions=0\nColourOutputLines=1\n"
            "[LDraw Add-On]\nAuthor=Jane\n");
}

// Both windows load the same values before either exits. The second still holds the author Quillon
// and left 100, so an exit that wrote everything it holds would undo the Jane and 700 stored by
// the first. It may write only the viewer, the one value changed in it.
TEST_F(StartupTest, AnExitKeepsWhatAnotherWindowChangedMeanwhile) {
  Form1& first = Start();
  // Taking the pointer out keeps the first window alive, since the next Start would otherwise
  // destroy it. The reference stays valid because the window itself does not move.
  std::unique_ptr<Form1> firstForm = std::move(form);
  Form1& second = Start();
  first.Author.SetText("Jane");
  first.Window.Left = 700;
  Form_Unload(first);
  second.RenderPath.SetText("ldview");
  End();
  const std::string ini = Ini();
  EXPECT_NE(ini.find("Author=Jane\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("MainLeft=700\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("RenderPath=ldview\n"), std::string::npos) << ini;
}

// Three authors that are refused: one with an escape character, one of 60000 letters, and one of
// bytes 0x80, which are not valid UTF-8 on their own.
TEST_F(StartupTest, AStoredAuthorThatCannotBeOneGivesWayToTheDefault) {
  for (const std::string& author :
       {std::string("Bob\x1B[2J"), std::string(60000, 'a'), std::string(500, '\x80')}) {
    SetIni("[LDraw Add-On]\nAuthor=" + author + "\n");
    EXPECT_EQ(Start().Author.Text(), "Quillon");
  }
}

// A big settings file is costly to rewrite: every missing key of both
// sections goes in at once, and a start with nothing missing writes nothing.
TEST_F(StartupTest, AFirstStartWritesTheSettingsFileOnce) {
  std::string other = "[Other]\n";
  for (int i = 0; i < 5000; ++i) other += "key" + std::to_string(i) + "=value\n";
  SetIni(other);
  // Watching begins after SetIni, so the test's own write is not counted. A file renamed into
  // place gives IN_MOVED_TO and one written directly gives IN_CLOSE_WRITE, so one save counts once
  // either way.
  FileEvents events(settings.Path(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
  Start();
  EXPECT_EQ(events.Count("LDRAW.INI", IN_MOVED_TO | IN_CLOSE_WRITE), 1);
  // A plain comparison keeps a failure from printing the 5000 lines twice.
  EXPECT_TRUE(Ini() == other + DefaultIni());
  End();
  Start();
  // The zero covers the exit as well as the second start: neither had anything to change.
  EXPECT_EQ(events.Count("LDRAW.INI", IN_MOVED_TO | IN_CLOSE_WRITE), 0);
}

// The window shows the default in place of a value it refuses, but the
// file keeps the stored one unless the user changes it.
TEST_F(StartupTest, StoredValuesTheWindowRefusesStayAfterTheExit) {
  std::string stored = DefaultIni();
  // The counts are the lengths of the texts searched for, so exactly one entry is swapped each
  // time: "Author=Quillon" has 14 characters, "LibraryConventions=0" has 20 and "MainLeft=100" has
  // 12.
  stored.replace(stored.find("Author=Quillon"), 14, "Author=" + std::string(3000, 'a'));
  stored.replace(stored.find("LibraryConventions=0"), 20, "LibraryConventions=7");
  stored.replace(stored.find("MainLeft=100"), 12, "MainLeft=abc");
  SetIni(stored);
  Form1& f = Start();
  EXPECT_EQ(f.Author.Text(), "Quillon");
  EXPECT_FALSE(f.mnuLibraryConventions.Checked);
  End();
  // The exit has to compare the window with what it showed after loading. Compared with the file,
  // the default author would look like a change and replace the stored one.
  EXPECT_EQ(Ini(), stored);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(StartupTest, AFailedSettingsWriteIsReportedOnceInABoxAndEachTimeOnStandardError) {
  // The length is passed because a string made from the literal alone would end at the NUL: 10
  // bytes for the section line, 10 for "MainWidth=", the NUL and a line break make 22.
  SetIni(std::string("[Quillon]\nMainWidth=\0\n", 22));  // no settings file: every write fails
  const std::string reason = "Settings not saved: cannot write " + settings / "LDRAW.INI" +
                             ": it cannot be read as a settings file";
  Form1& f = Start();
  EXPECT_EQ(services.messages, std::vector<std::string>{reason});
  EXPECT_EQ(services.errorLines, std::vector<std::string>{reason});
  // A changed value makes the exit try a write of its own. That second failure adds a line on
  // standard error but no second box.
  f.Window.Left = 900;
  End();
  EXPECT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.errorLines, (std::vector<std::string>{reason, reason}));
}

TEST_F(StartupTest, AnExitDeletesOnlyThisWindowsPreviewFiles) {
  services.previewNumber = 2;
  Form1& f = Start();
  OkButton_Click(f);
  // Without this check the test would also pass if the run had written no files at all.
  ASSERT_TRUE(Exists(program / "QLtemp-2.dat"));
  WriteText(program / "QLtemp.dat", "the first window's");
  WriteText(program / "QLtempZ.dat", "the first window's");
  End();
  EXPECT_FALSE(Exists(program / "QLtemp-2.dat"));
  EXPECT_FALSE(Exists(program / "QLtempZ-2.dat"));
  EXPECT_TRUE(Exists(program / "QLtemp.dat"));
  EXPECT_TRUE(Exists(program / "QLtempZ.dat"));
}

struct ScreenCase {
  const char* name;
  WindowPlace stored;
  WindowPlace shown;
};

class KeepOnScreenTest : public StartupTest, public ::testing::WithParamInterface<ScreenCase> {};

// The stored place goes in through the settings file, so reading, limiting and moving are tested
// together.
TEST_P(KeepOnScreenTest, TheWindowIsMovedBackAndLimitedToTheScreen) {
  services.screen = {19200, 10800};
  const WindowPlace& p = GetParam().stored;
  SetIni("[Quillon]\nMainLeft=" + std::to_string(p.Left) + "\nMainTop=" + std::to_string(p.Top) +
         "\nMainWidth=" + std::to_string(p.Width) + "\nMainHeight=" + std::to_string(p.Height) +
         "\n");
  const WindowPlace& w = Start().Window;
  const WindowPlace& e = GetParam().shown;
  EXPECT_EQ(std::tie(w.Left, w.Top, w.Width, w.Height), std::tie(e.Left, e.Top, e.Width, e.Height));
}

// The size is limited before the place. A window 4700 wide past the right edge moves to 19200 -
// 4700 = 14500, and one 3500 high past the bottom to 10800 - 3500 = 7300. The huge window shrinks
// to the full screen, which leaves only 0, 0. A size that is too small or negative gives way to
// the default 4700 by 3500, with the place kept.
INSTANTIATE_TEST_SUITE_P(
    Places, KeepOnScreenTest,
    ::testing::Values(
        ScreenCase{"Inside", {100, 100, 4700, 3500}, {100, 100, 4700, 3500}},
        ScreenCase{"NegativeLeft", {-500, -20, 4700, 3500}, {0, 0, 4700, 3500}},
        ScreenCase{"PastTheRight", {90000, 100, 4700, 3500}, {14500, 100, 4700, 3500}},
        ScreenCase{"PastTheBottom", {100, 9000, 4700, 3500}, {100, 7300, 4700, 3500}},
        ScreenCase{"WiderThanTheScreen", {0, 0, 20000, 3500}, {0, 0, 19200, 3500}},
        ScreenCase{"HugeAndFarAway", {900000, 5, 500000, 400000}, {0, 0, 19200, 10800}},
        ScreenCase{"TooSmall", {100, 100, 10, -50}, {100, 100, 4700, 3500}}),
    [](const auto& info) { return std::string(info.param.name); });

// A limited size differs from a refused one: 500000 is a number, so the width the window really
// got is stored in its place, while text such as "abc" stays in the file.
TEST_F(StartupTest, TheExitWritesBackTheWindowAsItWasLimited) {
  SetIni("[Quillon]\nMainWidth=500000\n");
  Start();
  End();
  EXPECT_NE(Ini().find("MainWidth=19200\n"), std::string::npos) << Ini();
}

TEST_F(StartupTest, AWindowCoordinateThatIsNoNumberKeepsTheDesignedValue) {
  // 1e999 is beyond the range of a double and is treated like "abc". Both give 0, not the 100 that
  // a missing key gets.
  SetIni("[Quillon]\nMainLeft=abc\nMainTop=1e999\n");
  Form1& f = Start();
  EXPECT_EQ(f.Window.Left, 0);
  EXPECT_EQ(f.Window.Top, 0);
  EXPECT_EQ(f.Window.Width, 4700);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(StartupTest, AMinimisedExitWritesNothingButClosesProgramsAndDeletesPreviews) {
  Form1& f = Start();
  OkButton_Click(f);
  RenderButton_Click(f);
  ASSERT_TRUE(Exists(program / "QLtempZ.dat"));
  const std::string before = Ini();
  // The moved window and the delete option would each change the file at a normal exit, so an
  // unchanged file shows that both were passed over.
  f.Window.Left = 900;
  f.OptionsMenuDeleteRegistrySettings.Press();
  f.Minimised = true;
  End();
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(services.closeRequests, std::vector<int32_t>{1001});
  EXPECT_FALSE(Exists(program / "QLtemp.dat"));
  EXPECT_FALSE(Exists(program / "QLtempZ.dat"));
}

// The author lives in the other section, which the option does not touch. The next start finds its
// own section missing and writes the defaults again.
TEST_F(StartupTest, TheDeleteOptionRemovesTheSectionButKeepsTheAuthor) {
  Form1& f = Start();
  f.OptionsMenuDeleteRegistrySettings.Press();
  End();
  EXPECT_EQ(Ini(), "[LDraw Add-On]\nAuthor=Quillon\n");
  Start();
  EXPECT_NE(Ini().find("[Quillon]\nMainLeft=100\n"), std::string::npos);
}

TEST_F(StartupTest, EveryLaunchedProgramIsClosedAtExitInOrder) {
  Form1& f = Start();
  OkButton_Click(f);
  NotepadTempFile2_Click(f);
  NotepadTempFile_Click(f);
  RenderButton_Click(f);
  End();
  // A first launch gets 1001, as the minimised exit shows, so the program started first here is
  // the last to be closed.
  EXPECT_EQ(services.closeRequests, (std::vector<int32_t>{1003, 1002, 1001}));
}

// The file has the very name this window would use, but without a run it is not this window's to
// delete.
TEST_F(StartupTest, ExitBeforeAnyRunDeletesNoPreviewFiles) {
  WriteText(program / "QLtemp.dat", "from an earlier run");
  Start();
  End();
  EXPECT_EQ(FileText(program / "QLtemp.dat"), "from an earlier run");
}

// One file is already gone. That must neither stop the deletion of the other nor show a message.
TEST_F(StartupTest, MissingPreviewFilesAtExitAreSkippedSilently) {
  Form1& f = Start();
  OkButton_Click(f);
  std::filesystem::remove(program / "QLtemp.dat");
  End();
  EXPECT_FALSE(Exists(program / "QLtempZ.dat"));
  EXPECT_TRUE(services.messages.empty());
}

// The content is a std::string because one case has a NUL in the middle, where a plain C string
// would end.
struct BadFileCase {
  const char* name;
  std::string content;
};

class BadSettingsTest : public StartupTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSettingsTest, StartsWithTheDefaults) {
  SetIni(GetParam().content);
  Form1& f = Start();
  EXPECT_EQ(f.Window.Width, 4700);
  EXPECT_EQ(f.Author.Text(), "Quillon");
  EXPECT_EQ(f.RenderPath.Text(), "quillon-view");
  // The change gives the exit a reason to write, so the unchanged file below shows a refusal and
  // not just a lack of work. The start has failed to add its missing keys by then, which is the
  // single message.
  f.Author.SetText("Jane");
  End();
  EXPECT_EQ(Ini(), GetParam().content) << "not a settings file: never written";
  EXPECT_EQ(services.messages.size(), 1u);
}

std::string Garbage() {
  std::string bytes;
  // Since 7919 is odd, 256 steps in a row give each byte value once, NUL included. The bytes begin
  // 13, 252 and are the same in each run, so a failure can be repeated.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  return bytes;
}

// Two of these files hold a [Quillon] section after a line no settings file would have. The whole
// file is refused then: the width 9000 of the last case is not used.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(BadFileCase{"Binary", Garbage()},
                      BadFileCase{"HugeLine", std::string(1 << 20, 'x') + "\n[Quillon]\n"},
                      BadFileCase{"NulBytes", std::string("[Quillon]\nMainWidth=\0\n", 22)},
                      BadFileCase{"AccountsFile",
                                  "root:x:0:0:root:/root:/bin/bash\n"
                                  "[Quillon]\nMainWidth=9000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AnUnreadableFileStartsWithTheDefaults) {
  // Permission bits do not stop root from reading, so the start would find the width 9000.
  if (RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  SetIni("[Quillon]\nMainWidth=9000\n");
  ::chmod((settings / "LDRAW.INI").c_str(), 0);
  Form1& f = Start();
  EXPECT_EQ(f.Window.Width, 4700);
  End();
}

}  // namespace
}  // namespace quillon::testing
