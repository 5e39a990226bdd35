// The find bar driven through the window: keys, buttons, its news, and the
// undo of Replace All in the output box; with the screenshots of the bar.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include "controls/text_search.h"
#include "gui/find_bar_widget.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

class FindBarTest : public WindowTest {
 protected:
  FindBarTest() {
    window->resize(640, 480);
    QTest::mouseClick(c().NotesRichTextBox->viewport(), Qt::LeftButton);  // hides the notes
    Choose(c().ComboType, 1);                                             // a ring
    Click(c().OkButton);
    generated = Output();
  }
  FindBarWidget* Bar() const { return c().FindBar; }
  std::string Selected() const { return std::string(c().RichTextBox->SelectedText()); }
  size_t SelectedLine() const { return LineNumberAt(Output(), c().RichTextBox->SelectionStart()); }
  static std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }

  std::string generated;
};

TEST_F(FindBarTest, FindsWithEnterAndF3AndClosesWithEscape) {
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Bar()->isVisible());
  EXPECT_TRUE(Bar()->findWhat->hasFocus());
  EXPECT_EQ(Bar()->geometry().top(), c().RichTextBox->geometry().bottom() + 1);
  QTest::keyClicks(Bar()->findWhat, "4 16");
  QTest::keyClick(Bar()->findWhat, Qt::Key_Return);
  EXPECT_EQ(Output(), generated);  // Enter finds, it does not run OK again
  EXPECT_EQ(Selected(), "4 16");
  const size_t first = c().RichTextBox->SelectionStart();
  EXPECT_EQ(first, FindForward(generated, "4 16", 0, {}));
  QTest::keyClick(window.get(), Qt::Key_F3);
  EXPECT_EQ(c().RichTextBox->SelectionStart(), FindForward(generated, "4 16", first + 1, {}));
  QTest::keyClick(window.get(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(c().RichTextBox->SelectionStart(), first);
  QTest::keyClick(window.get(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Bar()->status->text(), "Wrapped to the end");
  EXPECT_EQ(c().RichTextBox->SelectionStart(),
            FindBackward(generated, "4 16", generated.size(), {}));
  Screenshot("find_bar");
  // Whole word, then no match at all.
  QTest::mouseClick(Bar()->wholeWord, Qt::LeftButton);
  EXPECT_TRUE(form.FindBar1.WholeWord);
  Bar()->findWhat->selectAll();
  QTest::keyClicks(Bar()->findWhat, "4 1");
  QTest::keyClick(Bar()->findWhat, Qt::Key_Return);
  EXPECT_EQ(Bar()->status->text(), "No match");
  QTest::keyClick(Bar()->findWhat, Qt::Key_Escape);
  EXPECT_FALSE(Bar()->isVisible());
  EXPECT_TRUE(c().RichTextBox->hasFocus());
  EXPECT_EQ(Output(), generated);
  // Escape closes it from the output box too.
  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Bar()->isVisible());
  c().RichTextBox->setFocus();
  QTest::keyClick(c().RichTextBox, Qt::Key_Escape);
  EXPECT_FALSE(Bar()->isVisible());
}

// In the window of the designed size every part of the bar is whole.
TEST_F(FindBarTest, TheBarFitsTheDesignedWindow) {
  form.Window.Width = 4700;
  form.Window.Height = 3500;
  window->resize(window->Scale().ToPixelsX(4700), window->Scale().ToPixelsY(3500));
  QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(Bar()->isVisible());
  for (QWidget* part : std::initializer_list<QWidget*>{Bar()->next, Bar()->previous, Bar()->replace,
                                                       Bar()->replaceAll, Bar()->wholeWord}) {
    const QRect in = QRect(part->mapTo(Bar(), QPoint(0, 0)), part->size());
    EXPECT_TRUE(Bar()->rect().contains(in)) << part->metaObject()->className();
    EXPECT_GE(part->width(), part->minimumSizeHint().width()) << part->metaObject()->className();
  }
  Screenshot("find_bar_designed_size");
}

TEST_F(FindBarTest, ReplaceAllIsUndoneByOneUndoAndReachesThePreview) {
  QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(Bar()->replaceWith->isVisible());
  QTest::keyClicks(Bar()->findWhat, "16");
  QTest::mouseClick(Bar()->matchCase, Qt::LeftButton);
  QTest::mouseClick(Bar()->wholeWord, Qt::LeftButton);
  QTest::keyClicks(Bar()->replaceWith, "24");
  const size_t count = FindAll(generated, "16", {true, true}).size();
  ASSERT_GT(count, 1u);
  QTest::mouseClick(Bar()->replaceAll, Qt::LeftButton);
  std::string replaced = generated;
  for (size_t at : FindAll(generated, "16", {true, true})) replaced.replace(at, 2, "24");
  EXPECT_EQ(Output(), replaced);
  EXPECT_EQ(Bar()->status->text(), QString("Replaced %1").arg(count));
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(replaced));
  const QString preview = previewFolder.filePath("QLtemp.dat");
  Eventually([&] { return ReadFile(preview) == replaced + "\r\n"; });
  EXPECT_EQ(ReadFile(preview), replaced + "\r\n");
  Screenshot("replace_bar");
  ASSERT_TRUE(c().RichTextBox->CanUndo());
  // The text has the focus back: Ctrl+Z right away takes the edit back.
  EXPECT_TRUE(c().RichTextBox->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), generated);
  EXPECT_EQ(c().RichTextBox->ShownText(), AsShown(generated));
  QTest::keyClick(c().RichTextBox, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Output(), replaced);
  QTest::keyClick(c().RichTextBox, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), generated);
}

// Tab goes through the boxes first, then the options and the buttons: what is
// typed after Tab from Find goes into With.
TEST_F(FindBarTest, TabGoesFindWithThenOptionsAndButtons) {
  QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(Bar()->findWhat->hasFocus());
  QTest::keyClicks(Bar()->findWhat, "4 16");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "3 4 ");
  EXPECT_EQ(Bar()->replaceWith->text(), "3 4 ");
  EXPECT_EQ(form.FindBar1.ReplaceWith.Text(), "3 4 ");
  EXPECT_EQ(Output(), generated);  // no button was pressed
  const QWidget* order[] = {Bar()->matchCase, Bar()->wholeWord,  Bar()->next, Bar()->previous,
                            Bar()->replace,   Bar()->replaceAll, Bar()->close};
  for (const QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
  }
  // Shift+Tab goes back the same way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Bar()->replaceAll);
}

TEST_F(FindBarTest, ReplaceOneThenTheNext) {
  QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
  QTest::keyClicks(Bar()->findWhat, "4 16");
  QTest::keyClicks(Bar()->replaceWith, "4 24");
  QTest::keyClick(Bar()->replaceWith, Qt::Key_Return);  // selects the first
  EXPECT_EQ(Output(), generated);
  const size_t first = c().RichTextBox->SelectionStart();
  QTest::keyClick(Bar()->replaceWith, Qt::Key_Return);
  std::string once = generated;
  once.replace(first, 4, "4 24");
  EXPECT_EQ(Output(), once);
  EXPECT_EQ(c().RichTextBox->SelectionStart(), FindForward(once, "4 16", first, {}));
  c().RichTextBox->setFocus();
  QTest::keyClick(c().RichTextBox, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), generated);
}

TEST_F(FindBarTest, GoesToTheFirstAMiddleAndTheLastLine) {
  const size_t lines = LineCount(generated);
  for (const size_t line : {size_t{1}, lines / 2, lines}) {
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(Bar()->lineNumber->hasFocus());
    Bar()->lineNumber->selectAll();
    QTest::keyClicks(Bar()->lineNumber, QString::number(line));
    QTest::keyClick(Bar()->lineNumber, Qt::Key_Return);
    EXPECT_EQ(c().RichTextBox->Caret(), LineStart(generated, line)) << line;
    EXPECT_TRUE(c().RichTextBox->hasFocus()) << line;  // typing goes to the text
    EXPECT_TRUE(c().RichTextBox->viewport()->rect().contains(c().RichTextBox->CaretPoint()))
        << line;
  }
  Bar()->lineNumber->selectAll();
  QTest::keyClicks(Bar()->lineNumber, QString::number(lines + 1));
  QTest::keyClick(Bar()->lineNumber, Qt::Key_Return);
  EXPECT_EQ(Bar()->status->text(), QString("Lines 1 to %1").arg(lines));
  EXPECT_EQ(Output(), generated);
  Screenshot("go_to_line_bar");
}

}  // namespace
}  // namespace quillon::gui::testing
