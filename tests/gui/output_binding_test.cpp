// The output box binding on its own: whatever the user does in the widget,
// the model ends with the widget's text, and the widget is fed from the
// model only when the model changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "gui/output_binding.h"
#include "gui/output_text.h"

namespace quillon::gui {
namespace {

// Runs handlers at once and refreshes the one binding.
class DirectDispatcher : public Dispatcher {
 public:
  bool Dispatch(const std::function<void()>& handler) override {
    if (binding) binding->Pull();
    handler();
    refreshing = true;
    if (binding) binding->Refresh();
    refreshing = false;
    return true;
  }
  bool Refreshing() const override { return refreshing; }
  Binding* binding = nullptr;
  bool refreshing = false;
};

class OutputBindingTest : public ::testing::Test {
 protected:
  OutputBindingTest() {
    box.Change = [this] { ++changes; };
    dispatcher.binding = &binding;
    model.SetText("0 Ring  1 x 0.25\r\n0 Name: 1-4ring1.dat\r\n\r\n2 24 1 0 0 0.9239 0 0.3827\r\n");
    binding.Refresh();
    edit.show();
    edit.setFocus();
  }

  // The model holds what the widget shows, as CR LF text.
  void ExpectInStep() {
    EXPECT_EQ(model.Text(), ToModelText(edit.document()->toRawText()));
  }

  void MoveTo(int position, int anchor = -1) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
  }

  DirectDispatcher dispatcher;
  QPlainTextEdit edit;
  OutputBox model;
  OutputBox& box = model;
  TwipsScale scale;
  OutputBinding binding{dispatcher, &edit, model, scale};
  int changes = 0;
};

TEST_F(OutputBindingTest, EveryKindOfEditReachesTheModel) {
  EXPECT_EQ(edit.toPlainText().count('\n'), 4);
  MoveTo(3);
  QTest::keyClicks(&edit, "ab");
  ExpectInStep();
  QTest::keyClick(&edit, Qt::Key_Return);
  ExpectInStep();
  MoveTo(edit.toPlainText().indexOf("0 Name") - 1);
  QTest::keyClick(&edit, Qt::Key_Delete);  // joins two lines
  ExpectInStep();
  MoveTo(10, 30);  // a selection across a line end, typed over
  QTest::keyClicks(&edit, "Z");
  ExpectInStep();
  QApplication::clipboard()->setText("p\nq\n");
  edit.paste();
  ExpectInStep();
  edit.undo();
  ExpectInStep();
  MoveTo(0, edit.document()->characterCount() - 1);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(model.Text(), "");
  EXPECT_GE(changes, 7);
}

TEST_F(OutputBindingTest, KeepsTheCaretAsAModelOffset) {
  const size_t at = model.Text().find("0 Name") + 2;
  MoveTo(edit.toPlainText().indexOf("0 Name") + 2);
  edit.insertPlainText(QStringLiteral("\u00e9"));
  EXPECT_EQ(model.SelStart, static_cast<int>(at + 2));  // é is two bytes
  ExpectInStep();
  EXPECT_EQ(model.SelLength, 0);
}

TEST_F(OutputBindingTest, FeedsTheWidgetOnlyWhenShownAndChanged) {
  model.Visible = false;
  model.SetText("new\r\ntext");
  binding.Refresh();
  EXPECT_FALSE(edit.isVisible());
  EXPECT_TRUE(edit.toPlainText().startsWith("0 Ring"));  // not fed while hidden
  model.Visible = true;
  model.SelStart = 5;
  binding.Refresh();
  EXPECT_EQ(edit.toPlainText(), "new\ntext");
  EXPECT_EQ(edit.textCursor().position(), 4);  // after "new" and its one break
}

// A text of more than one feeding part arrives whole, in one step that undo
// does not take back, and an edit after it reaches the model as ever.
TEST_F(OutputBindingTest, ABigTextIsFedWholeAndStaysEditable) {
  std::string big;
  for (int i = 0; big.size() < 2'500'000; ++i)
    big += "5 24 " + std::to_string(i) + (i % 1000 == 7 ? " \u00e9\r\n" : " 0.9239 -0.3827\r\n");
  model.SetText(big);
  binding.Refresh();
  // (== rather than EXPECT_EQ: a failure would print megabytes)
  EXPECT_TRUE(ToModelText(edit.document()->toRawText()) == big);
  EXPECT_FALSE(edit.document()->isUndoAvailable());
  EXPECT_EQ(edit.textCursor().position(), 0);
  MoveTo(edit.document()->characterCount() - 1);
  QTest::keyClicks(&edit, "x");
  EXPECT_TRUE(model.Text() == big + "x");
}

}  // namespace
}  // namespace quillon::gui
