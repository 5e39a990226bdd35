// The window as it opens: every control shows its model's state.
#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "gui/progress_panel.h"
#include "gui/surface_widgets.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using WindowStartupTest = WindowTest;

// These tests read the window as the fixture opens it, before any run, and compare its widgets
// with designed values or with the form's model. Window->Action leads from a menu item of the
// model to the QAction that shows it, and window->Scale() turns the model's twips into pixels. The
// last test goes on to resize the window and follows the new size into the model and from there to
// the output box.
TEST_F(WindowStartupTest, ShowsTheDesignedStateOfEveryInput) {
  EXPECT_EQ(window->windowTitle(), "Quillon");
  EXPECT_EQ(c().ComboType->currentText(), "Circle");
  EXPECT_EQ(c().ComboDivisions->currentText(), "16");
  // The tip works out the angle of one division: 360 / 16 = 22.5.
  EXPECT_EQ(c().ComboDivisions->toolTip(), "360/16 = 22.5 degrees");
  EXPECT_EQ(c().ComboSegments->currentText(), "1-4");
  EXPECT_EQ(c().Divisions_TextBox->text(), "16");
  EXPECT_EQ(c().Segments_TextBox->text(), "4");
  EXPECT_TRUE(c().Divisions_TextBox->isReadOnly());
  EXPECT_EQ(c().Size_TextBox->text(), "1");
  EXPECT_EQ(c().ComboWinding->currentText(), "CERTIFY");
  EXPECT_EQ(c().Divisions_VScroll->value(), form.Divisions_VScroll.Value());
  EXPECT_EQ(c().Render_Vscroll->value(), 4);

  // A circle leaves the size and torus inputs off, and Save and Render wait for a generated text.
  // The class name is printed because every pass of the loop fails on the same line.
  for (QWidget* off :
       std::initializer_list<QWidget*>{c().SizeLabel, c().Size_TextBox, c().Size_VScroll,
                                       c().Label2, c().ComboTorusType, c().TorusMajorRadius_TextBox,
                                       c().TorusTubeRadius_VScroll, c().SaveButton,
                                       c().RenderButton, c().Render_Vscroll})
    EXPECT_FALSE(off->isEnabled()) << off->metaObject()->className();
  EXPECT_TRUE(c().OkButton->isEnabled());
  // Being the default button is what lets Enter press OK from another input.
  EXPECT_TRUE(c().OkButton->isDefault());
  EXPECT_EQ(c().OkButton->text(), "&OK");
  // The ampersand marks the shortcut letter, here Alt+I, and is part of the text Qt returns.
  EXPECT_EQ(c().SizeLabel->text(), "S&ize (radius)");
  EXPECT_EQ(c().SizeLabel->toolTip(), "Select Radius Below");

  EXPECT_TRUE(c().NotesFrame->isVisible());
  EXPECT_FALSE(c().SettingsFrame->isVisible());
  EXPECT_FALSE(c().Picture1->isVisible());
  EXPECT_TRUE(c().RichTextBox->ShownText().isEmpty());
  EXPECT_TRUE(c().NotesRichTextBox->toPlainText().startsWith("Notes:\n"));
  EXPECT_TRUE(messages.empty());
  Screenshot("main_window_startup");
}

TEST_F(WindowStartupTest, MenusFollowTheModel) {
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[2]->text(), "O&ptions");
  QAction* saveAs = window->Action(form.FileMenuSaveAs);
  // Stops the test here, since the pointer is used on the next line.
  ASSERT_NE(saveAs, nullptr);
  EXPECT_EQ(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EXPECT_FALSE(saveAs->isEnabled());
  QAction* save = window->Action(form.FileMenuSave);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), "&Save");
  EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(window->Action(form.NotepadTempFile)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
  EXPECT_TRUE(window->Action(form.mnuErrorCapture)->isChecked());
  EXPECT_TRUE(window->Action(form.mnuOldStyleCyli)->isChecked());
  EXPECT_FALSE(window->Action(form.mnuRLZ)->isChecked());
  // An unchecked item could also be a plain command; this shows that it is a mark which happens to
  // be off, unlike File New below.
  EXPECT_TRUE(window->Action(form.mnuRLZ)->isCheckable());
  EXPECT_FALSE(window->Action(form.FileMenuNew)->isCheckable());
  const QList<QAction*> file = menus[0]->menu()->actions();
  ASSERT_EQ(file.size(), 5);
  // The menu must hold the very action that the lookup returns, not a second one with the same
  // text.
  EXPECT_EQ(file[1], window->Action(form.FileMenuNewFromName));
  EXPECT_EQ(file[1]->text(), "New from &Name...");
  EXPECT_FALSE(window->Action(form.EditMenuSelectAll)->isEnabled());
  // Separators stand where the model's menus have them.
  const QList<QAction*> edit = menus[1]->menu()->actions();
  // Separators count as actions too, so the nine include those at 3 and 5, and the indexes below
  // shift if one is moved.
  ASSERT_EQ(edit.size(), 9);
  EXPECT_TRUE(edit[3]->isSeparator());
  EXPECT_TRUE(edit[5]->isSeparator());
  EXPECT_EQ(edit[6]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(edit[7]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  EXPECT_EQ(edit[8]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_TRUE(window->Action(form.mnuColourLines)->isChecked());
}

TEST_F(WindowStartupTest, PlacesTheWindowAndTheOutputBoxInTwips) {
  const TwipsScale& scale = window->Scale();
  // The designed default size, the output box 20 twips short of the edges.
  EXPECT_EQ(form.Window.Width, 4700);
  EXPECT_EQ(form.Window.Height, 3500);
  // ChromeWidth is what the window's width has beyond its inner area, so it comes off before the
  // 20 twips.
  EXPECT_EQ(form.RichTextBox.Width, form.Window.Width - form.ChromeWidth - 20);
  // The box starts 1890 twips down, so that comes off as well: 3500 - 1890 - 20 leaves 1590 less
  // ChromeHeight.
  EXPECT_EQ(form.RichTextBox.Height, form.Window.Height - form.ChromeHeight - 1890 - 20);
  EXPECT_EQ(c().RichTextBox->geometry(),
            scale.ToPixels(form.RichTextBox.Left, 1890, form.RichTextBox.Width,
                           form.RichTextBox.Height));
  EXPECT_EQ(c().OkButton->geometry(), scale.ToPixels(1440, 1500, 885, 340));
  EXPECT_EQ(c().NotesFrame->pos(), QPoint(scale.ToPixelsX(20), scale.ToPixelsY(20)));
}

TEST_F(WindowStartupTest, ShrinkingSnapsBackToTheMinimumSize) {
  window->resize(50, 50);
  // The snap back may come only with later events, so the size is waited for instead of read at
  // once.
  EXPECT_TRUE(Eventually([&] { return window->size() == window->minimumSize(); }));
  EXPECT_EQ(form.Window.Width, 4700);
  EXPECT_EQ(form.Window.Height, 3500);
  const TwipsScale& scale = window->Scale();
  // The model's width includes the window frame while resize() sets the inner size, so the frame's
  // share is taken off to arrive at 9000.
  const int frame = window->frameGeometry().width() - window->width();
  window->resize(scale.ToPixelsX(9000) - frame, scale.ToPixelsY(6000));
  // Only waits; the check below reports the width actually reached.
  Eventually([&] { return form.Window.Width == 9000; });
  EXPECT_EQ(form.Window.Width, 9000);
  EXPECT_EQ(form.RichTextBox.Width, 9000 - form.ChromeWidth - 20);
  // The new width must reach the widget too, not just the model.
  EXPECT_EQ(c().RichTextBox->width(), scale.ToPixelsX(form.RichTextBox.Width));
}

}  // namespace
}  // namespace quillon::gui::testing
