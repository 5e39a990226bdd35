// Generation runs driven through the widgets, and what follows them: saving,
// editing the text, starting anew.
#include <QAction>
#include <QFile>
#include <QWheelEvent>

#include "gui/progress_panel.h"
#include "saving/save_flow.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using WindowRunTest = WindowTest;

// The tests act on the real widgets through c(), mostly with synthetic mouse and key events, then
// check the widget, the matching field of form, or both, so a change that reaches one side alone
// fails. Generated text is compared with GenOutput for the matching options instead of being
// spelled out here. Answers to dialogs and questions are queued in saveAnswers and answers before
// the action that asks, while messages, questions and shownDialogs record what was put to the
// user. ReadFile gives an empty string for a file it cannot open, so a missing file fails a
// comparison with real text.
std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST_F(WindowRunTest, ChoosingTorusEnablesItsInputsAndGivesTheRatio) {
  Choose(c().ComboType, 3);
  EXPECT_EQ(form.ComboType.ListIndex(), 3);
  // For a torus the size box shows tube over major: 1 / 2 = 0.5 here, and 2 / 2 = 1 after the
  // arrow click below.
  EXPECT_EQ(c().Size_TextBox->text(), "0.5");
  EXPECT_TRUE(c().Size_TextBox->isEnabled());
  EXPECT_FALSE(c().Size_VScroll->isEnabled());
  for (QWidget* on :
       std::initializer_list<QWidget*>{c().ComboTorusType, c().TorusMajorRadius_TextBox,
                                       c().TorusMajorRadius_VScroll, c().TorusTubeRadius_TextBox,
                                       c().TorusTubeRadius_VScroll})
    EXPECT_TRUE(on->isEnabled());
  EXPECT_EQ(c().ComboTorusType->currentText(), "Inside");
  EXPECT_EQ(c().ComboWinding->currentText(), "CCW");

  // One step up the tube bar: tube 2 over major 2 forces Outside.
  ClickArrow(c().TorusTubeRadius_VScroll, true);
  EXPECT_EQ(c().TorusTubeRadius_TextBox->text(), "2");
  EXPECT_EQ(c().Size_TextBox->text(), "1");
  EXPECT_EQ(c().ComboTorusType->currentText(), "Outside");
  // The click moved the widget's bar, so its position must still agree with the model's.
  EXPECT_EQ(c().TorusTubeRadius_VScroll->value(), form.TorusTubeRadius_VScroll.Value());
}

TEST_F(WindowRunTest, ScrollBarsStepByArrowKeyAndWheel) {
  QScrollBar* bar = c().Divisions_VScroll;
  // A click in the middle of the bar gives it the focus but must not step it: the count is still
  // 16 when the Up key makes it 17.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
  ASSERT_TRUE(bar->hasFocus());
  QTest::keyClick(bar, Qt::Key_Up);  // up raises the count
  // 17 is no longer the listed 16, so the combo falls over to Custom.
  EXPECT_EQ(form.ComboDivisions.Text(), "Custom");
  EXPECT_EQ(c().Divisions_TextBox->text(), "17");
  // Qt counts wheel turns in eighths of a degree, so 120 is one 15 degree notch; the pixel delta
  // is left null.
  QWheelEvent wheel(QPointF(bar->width() / 2, bar->height() / 2), bar->mapToGlobal(QPointF(0, 0)),
                    QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(bar, &wheel);
  EXPECT_EQ(c().Divisions_TextBox->text(), "18");  // one notch, one step
  QTest::keyClick(bar, Qt::Key_Down);
  EXPECT_EQ(c().Divisions_TextBox->text(), "17");
  EXPECT_EQ(bar->value(), form.Divisions_VScroll.Value());
}

TEST_F(WindowRunTest, ARingRunShowsExactlyWhatTheGeneratorPrints) {
  Choose(c().ComboType, 1);
  Choose(c().ComboDivisions, 0);
  Click(c().OkButton);
  const std::string expected = GenOutput({"--type", "ring", "--divisions", "16"});
  // Without this, a generator that printed nothing would match an empty output box and the test
  // would pass.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Output(), expected);
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(expected));
  EXPECT_TRUE(c().RichTextBox->isVisible());
  EXPECT_FALSE(c().Picture1->isVisible());
  EXPECT_TRUE(c().SaveButton->isEnabled());
  EXPECT_TRUE(c().RenderButton->isEnabled());
  EXPECT_TRUE(window->Action(form.FileMenuSaveAs)->isEnabled());
  EXPECT_EQ(c().RichTextBox->Caret(), 0u);
  // The run rewrote the preview file from the text.
  EXPECT_EQ(ReadFile(previewFolder.filePath("QLtemp.dat")), expected + "\r\n");
  // A click on the notes hides them, which keeps them out of the screenshot.
  QTest::mouseClick(c().NotesRichTextBox->viewport(), Qt::LeftButton);
  Screenshot("main_window_ring_run");
}

TEST_F(WindowRunTest, ATypedWindingGivesNoBfcLine) {
  Choose(c().ComboType, 2);
  EXPECT_EQ(c().ComboWinding->currentText(), "CCW");
  c().ComboWinding->lineEdit()->selectAll();
  QTest::keyClicks(c().ComboWinding->lineEdit(), "MINE");
  // Text that is no list entry has index -1, and the run then has to take the typed text itself.
  EXPECT_EQ(form.ComboWinding.ListIndex(), -1);
  EXPECT_EQ(form.ComboWinding.Text(), "MINE");
  QTest::keyClick(c().ComboWinding->lineEdit(), Qt::Key_Return);  // Enter presses OK
  EXPECT_EQ(Output(), GenOutput({"--type", "cone", "--winding-text", "MINE"}));
  // Picking an entry after free typing must bring back a real index, not leave the typed text
  // standing.
  Choose(c().ComboWinding, 0);
  EXPECT_EQ(form.ComboWinding.ListIndex(), 0);
  EXPECT_EQ(c().ComboWinding->currentText(), "CW");
}

TEST_F(WindowRunTest, EnterPressesOk) {
  Choose(c().ComboType, 1);
  QTest::keyClick(c().ComboType, Qt::Key_Return);
  // Only the type is passed, so the match also rests on the window's starting values agreeing with
  // the generator's defaults.
  EXPECT_EQ(Output(), GenOutput({"--type", "ring"}));
}

TEST_F(WindowRunTest, ALargeCustomRunIsShownWholeWithItsProgressDrawn) {
  int redraws = 0;
  // The window's own callback is kept so that the wrapper can pass each call on; otherwise the
  // panel would no longer be drawn.
  const auto redraw = form.Picture1.Redraw;
  form.Picture1.Redraw = [&](const ProgressPanel& panel) {
    ++redraws;
    redraw(panel);
    EXPECT_TRUE(c().Picture1->isVisible());
    EXPECT_FALSE(c().RichTextBox->isVisible());
  };
  Choose(c().ComboType, 3);
  // Four steps up from the starting 16 give the 20 divisions expected below.
  for (int i = 0; i < 4; ++i) ClickArrow(c().Divisions_VScroll, true);
  Choose(c().ComboSegments, 3);
  Click(c().OkButton);
  // Many redraws show that progress was drawn during the run, not just once at its end.
  EXPECT_GT(redraws, 20);
  EXPECT_EQ(Output(), GenOutput({"--type", "torus", "--divisions", "20", "--segments", "4-4"}));
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(Output()));
  // The widget must have drawn the bar as far as the model last set it.
  EXPECT_EQ(c().Picture1->UpperEnd(), form.Picture1.UpperBarEnd);
}

TEST_F(WindowRunTest, SaveAsWritesTheTextWhereTheDialogSays) {
  Choose(c().ComboType, 1);
  Click(c().OkButton);
  const QString path = previewFolder.filePath("my ring.dat");
  // The answer must be queued before the click, because the dialog is asked for while the click is
  // handled.
  saveAnswers.push_back(path.toStdString());
  Click(c().SaveButton);
  ASSERT_EQ(shownDialogs.size(), 1u);
  // The proposed name matches the inputs: segments 1-4, type ring, size 1.
  EXPECT_EQ(shownDialogs[0].FileName, "1-4ring1.dat");
  EXPECT_EQ(shownDialogs[0].Filter, "DAT Files (*.dat)|*.dat|All files (*.*)|*.*");
  ASSERT_EQ(messages.size(), 1u);  // the folder reminder came first
  EXPECT_EQ(messages[0], "This is a Normal (16th) primitive.\rput it in the appropriate folder");
  EXPECT_EQ(ReadFile(path), Output() + "\r\n");
  EXPECT_EQ(window->windowTitle(), path + " - Quillon");

  // Save (Ctrl+S) writes the same file again, without the reminder or the
  // dialog.
  QFile::remove(path);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(messages.size(), 1u);
  // The file was removed just before, so this text can only come from the second save.
  EXPECT_EQ(ReadFile(path), Output() + "\r\n");

  // Save As (Ctrl+Shift+S) asks again; a cancel writes nothing more.
  QFile::remove(path);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // No second path was queued, so this dialog comes back as a cancel.
  EXPECT_EQ(shownDialogs.size(), 2u);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WindowRunTest, FileNewEmptiesTheOutputAndDisablesSaving) {
  Click(c().OkButton);
  // There must be a text to clear, or the checks after Ctrl+N would prove nothing.
  ASSERT_FALSE(c().RichTextBox->ShownText().isEmpty());
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Output().empty());
  EXPECT_TRUE(c().RichTextBox->ShownText().isEmpty());
  EXPECT_FALSE(c().SaveButton->isEnabled());
  EXPECT_FALSE(c().RenderButton->isEnabled());
  EXPECT_FALSE(c().Render_Vscroll->isEnabled());
  EXPECT_FALSE(window->Action(form.FileMenuSaveAs)->isEnabled());
  EXPECT_FALSE(window->Action(form.EditMenuSelectAll)->isEnabled());
  EXPECT_EQ(c().ComboType->currentText(), "Circle");
}

// A typed edit marks the title; closing the window by its frame then asks,
// and Cancel keeps the window and the text.
TEST_F(WindowRunTest, ClosingWithUnsavedEditsAsksFirst) {
  Click(c().OkButton);
  EXPECT_EQ(window->windowTitle(), "Quillon");
  c().RichTextBox->setFocus();
  QTest::keyClicks(c().RichTextBox, "X");
  EXPECT_EQ(window->windowTitle(), "*Quillon");
  // Queued first, since close() asks its question before it returns.
  answers.push_back(kAnswerCancel);
  // close() returns false when the window refuses to close.
  EXPECT_FALSE(window->close());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], kUnsavedEditsQuestion);
  EXPECT_TRUE(window->isVisible());
  // The run leaves the caret at 0, so the typed letter lands in front of the whole text.
  EXPECT_TRUE(Output().starts_with("X"));
  Screenshot("modified_title");
  answers.push_back(kAnswerNo);
  EXPECT_TRUE(window->close());
  // Cancel left the edit unsaved, so the second close asks again; No then lets the window go.
  EXPECT_EQ(questions.size(), 2u);
}

TEST_F(WindowRunTest, TypingInTheOutputReachesTheTextAndThePreviewFile) {
  Choose(c().ComboType, 1);
  Click(c().OkButton);
  const std::string generated = Output();
  QTest::mouseClick(c().RichTextBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  // Ctrl+Home and Down put the caret at the start of the second line, wherever the click landed.
  QTest::keyClick(c().RichTextBox, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(c().RichTextBox, Qt::Key_Down);
  QTest::keyClicks(c().RichTextBox, "X");
  QTest::keyClick(c().RichTextBox, Qt::Key_Return);
  // find gives the offset of the first line end, and + 2 steps over its two characters: a first
  // line of 10 characters puts the second at 12.
  const size_t secondLine = generated.find("\r\n") + 2;
  const std::string edited =
      generated.substr(0, secondLine) + "X\r\n" + generated.substr(secondLine);
  EXPECT_EQ(Output(), edited);
  // The caret stands after X and a two-character line end, hence + 3; with the second line at 12
  // it is 15.
  EXPECT_EQ(form.RichTextBox.SelStart, static_cast<int>(secondLine + 3));
  // The preview file follows once the waiting edits are in.
  const QString preview = previewFolder.filePath("QLtemp.dat");
  // The result is not checked here: if the wait runs out, the comparison below fails and prints
  // what the file holds.
  Eventually([&] { return ReadFile(preview) == edited + "\r\n"; });
  EXPECT_EQ(ReadFile(preview), edited + "\r\n");
}

TEST_F(WindowRunTest, AFailureEscapingAHandlerIsReportedAndTheWindowGoesOn) {
  // The mark starts out checked, so one trigger turns it off.
  window->Action(form.mnuErrorCapture)->trigger();
  ASSERT_FALSE(form.mnuErrorCapture.Checked);
  Choose(c().ComboType, 1);
  TypeInto(c().Size_TextBox, "x");
  Click(c().OkButton);  // leaving the box and the run both fail on "x"
  EXPECT_EQ(messages, std::vector<std::string>(2, "Run-time error: Type mismatch"));
  // A good value and a full run after the two failures show that the window still works.
  TypeInto(c().Size_TextBox, "2");
  Click(c().OkButton);
  EXPECT_EQ(Output(), GenOutput({"--type", "ring", "--size", "2"}));
}

}  // namespace
}  // namespace quillon::gui::testing
