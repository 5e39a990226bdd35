/*
 * Checks that the options dialog works on a copy of the main form's settings. Form_Load fills the
 * dialog's boxes from the form and places the window; edits stay in the dialog until OK writes
 * them back, and Cancel drops them. The tests take a snapshot of the five texts on either side and
 * compare it as one value. The last two tests cover placement, where the main window's position
 * and the screen size decide the result.
 */
#include "shell/options_dialog.h"

#include <gtest/gtest.h>

#include <array>

#include "form_fixture.h"
#include "shell/about_box.h"

namespace quillon::testing {
namespace {

// Filled by position with braces, so FormSettings, DialogSettings and the literals in the tests
// must keep this field order. The defaulted comparison covers all five texts at once, so one
// changed setting is enough to fail a check.
struct Settings {
  std::string author, calculator, editor, render, decimal;
  bool operator==(const Settings&) const = default;
};

class OptionsDialogTest : public FormTest {
 protected:
  // The five texts all differ, so a setting copied into the wrong box shows up in the comparison.
  OptionsDialogTest() {
    form.Author.SetText("A. Builder");
    form.CalculatorPath.SetText("/usr/bin/calc");
    form.TextEditorPath.SetText("/usr/bin/editor");
    form.RenderPath.SetText("\"/opt/viewer\" -PollSilent -NoCache");
    form.DecimalSymbol.SetText(",");
    form.Window = {1000, 1000, 4700, 3500};
  }
  Settings FormSettings() const {
    return {form.Author.Text(), form.CalculatorPath.Text(), form.TextEditorPath.Text(),
            form.RenderPath.Text(), form.DecimalSymbol.Text()};
  }
  Settings DialogSettings() const {
    return {dialog.Author.Text(), dialog.CalculatorPath.Text(), dialog.TextEditorPath.Text(),
            dialog.RenderPath.Text(), dialog.DecimalSymbol.Text()};
  }
  void Edit(const Settings& s) {
    dialog.Author.SetText(s.author);
    dialog.CalculatorPath.SetText(s.calculator);
    dialog.TextEditorPath.SetText(s.editor);
    dialog.RenderPath.SetText(s.render);
    dialog.DecimalSymbol.SetText(s.decimal);
  }

  frmOptions dialog;
  // An empty path and a two-character decimal symbol are included because OK is expected to take
  // both without a message.
  const Settings edited{"Someone Else", "", "notes", "viewer -x", ".."};
};

TEST_F(OptionsDialogTest, LoadCopiesTheSettingsInAndCentresOnTheMainWindow) {
  const Settings before = FormSettings();
  Form_Load(dialog, form);
  EXPECT_EQ(DialogSettings(), before);
  EXPECT_EQ(dialog.Caption, "Options");
  EXPECT_TRUE(dialog.Visible);
  // Centred on the main window: 1000 + (4700 - 4740) / 2 = 980 and 1000 + (3500 - 2740) / 2 =
  // 1380. The dialog is the wider of the two, so it starts 20 to the left.
  const WindowPlace expected{980, 1380, 4740, 2740};
  EXPECT_EQ(dialog.Place.Left, expected.Left);
  EXPECT_EQ(dialog.Place.Top, expected.Top);
  EXPECT_EQ(dialog.Place.Width, expected.Width);
  EXPECT_EQ(dialog.Place.Height, expected.Height);
}

TEST_F(OptionsDialogTest, CancelAfterEditsLeavesTheSettings) {
  const Settings before = FormSettings();
  Form_Load(dialog, form);
  Edit(edited);
  dialog.cmdCancel.Press();
  EXPECT_EQ(FormSettings(), before);
  EXPECT_TRUE(dialog.Closed);
  EXPECT_FALSE(dialog.Visible);
}

TEST_F(OptionsDialogTest, OkWithoutEditsLeavesTheSettings) {
  const Settings before = FormSettings();
  Form_Load(dialog, form);
  dialog.cmdOK.Press();
  EXPECT_EQ(FormSettings(), before);
  EXPECT_TRUE(dialog.Closed);
}

TEST_F(OptionsDialogTest, OkCopiesTheEditsBackAsTyped) {
  Form_Load(dialog, form);
  Edit(edited);
  dialog.cmdOK.Press();
  EXPECT_EQ(FormSettings(), edited);
  EXPECT_TRUE(dialog.Closed);
  EXPECT_FALSE(dialog.Visible);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(OptionsDialogTest, OkRefusesAnAuthorWithALineBreakAndStaysOpen) {
  const Settings before = FormSettings();
  Form_Load(dialog, form);
  // The author goes into a comment line of the written file, so a line break would turn the rest
  // into a line of its own.
  Edit({"Bob\r\n0 BFC INVERTNEXT", "", "notes", "viewer -x", ".."});
  cmdOK_Click(dialog, form);
  // The four other edits are held back too, so the author has to be checked before anything is
  // copied.
  EXPECT_EQ(FormSettings(), before);
  EXPECT_FALSE(dialog.Closed);
  EXPECT_TRUE(dialog.Visible);
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"The author may hold no control characters."});
}

TEST_F(OptionsDialogTest, OpensWithTheLabelsOfItsDesign) {
  EXPECT_EQ(dialog.Label5.Caption, "Calculator Path");
  EXPECT_EQ(dialog.Label3.Caption, "Text Editor Path");
  EXPECT_EQ(dialog.Label8.Caption, "Author");
  EXPECT_EQ(dialog.Label1.Caption, "Render");
  EXPECT_EQ(dialog.Label2.Caption, "Decimal");
  EXPECT_EQ(dialog.Label2.ToolTipText, "Enter the character you use for a decimal in the box.");
  EXPECT_EQ(dialog.cmdOK.Caption, "&OK");
  EXPECT_EQ(dialog.cmdCancel.Caption, "&Cancel");
  EXPECT_EQ(kAuthorMaxLength, 65);
}

// Both secondary windows open fully on the screen wherever the main window
// is, as long as they fit on it.
TEST_F(OptionsDialogTest, SecondaryWindowsOpenOnTheScreen) {
  const ScreenSize screen = services.screen;
  // Plain centring would leave the screen in each of these places. In the bottom-right corner the
  // options dialog would end 20 past the right edge, and at -3000 it would start at -3020.
  const std::array<WindowPlace, 4> mains{{
      {screen.Width - 4700, screen.Height - 3500, 4700, 3500},  // bottom-right corner
      {screen.Width - 100, screen.Height - 100, 4700, 3500},    // mostly off the screen
      {-3000, -2000, 4700, 3500},                               // off the top-left
      {0, 0, 4700, 3500},
  }};
  for (const WindowPlace& main : mains) {
    SCOPED_TRACE(::testing::Message() << main.Left << ", " << main.Top);
    form.Window = main;
    frmOptions options;
    Form_Load(options, form);
    frmAbout about;
    Form_Load(about, form);
    for (const WindowPlace& place : {options.Place, about.Place}) {
      EXPECT_GE(place.Left, 0);
      EXPECT_GE(place.Top, 0);
      EXPECT_LE(place.Left + place.Width, screen.Width);
      EXPECT_LE(place.Top + place.Height, screen.Height);
    }
  }
}

TEST_F(OptionsDialogTest, ADialogLargerThanTheScreenKeepsItsSize) {
  // Set before Form_Load, which works out the place from the screen size.
  services.screen = {3000, 2000};
  Form_Load(dialog, form);
  // Left is -1740 and Top is -740: the right and bottom edges meet the screen's, and the overhang
  // goes to the left and top. When both limits cannot hold, the far edge wins over the zero limit.
  EXPECT_EQ(dialog.Place.Left, 3000 - 4740);
  EXPECT_EQ(dialog.Place.Top, 2000 - 2740);
  EXPECT_EQ(dialog.Place.Width, 4740);
  EXPECT_EQ(dialog.Place.Height, 2740);
}

}  // namespace
}  // namespace quillon::testing
