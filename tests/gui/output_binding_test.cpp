// The output box binding on its own: whatever the user does in the widget,
// the model ends with the text the widget shows, and the widget takes a new
// text from the model only when the model changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "gui/output_binding.h"
#include "gui/output_view.h"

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

// The widget's lines as the model keeps them.
std::string AsModel(const QString& shown) {
  return shown.toStdString().empty() ? std::string()
                                     : QString(shown).replace('\n', "\r\n").toStdString();
}

class OutputBindingTest : public ::testing::Test {
 protected:
  OutputBindingTest() {
    box.Change = [this] { ++changes; };
    dispatcher.binding = &binding;
    model.SetText("0 Ring  1 x 0.25\r\n0 Name: 1-4ring1.dat\r\n\r\n2 24 1 0 0 0.9239 0 0.3827\r\n");
    binding.Refresh();
    view.resize(400, 200);
    view.show();
    view.setFocus();
    changes = 0;
  }

  // The model holds what the widget shows, as CR LF text.
  void ExpectInStep() { EXPECT_EQ(model.Text(), AsModel(view.ShownText())); }

  DirectDispatcher dispatcher;
  OutputView view;
  OutputBox model;
  OutputBox& box = model;
  TwipsScale scale;
  OutputBinding binding{dispatcher, &view, model, scale};
  int changes = 0;
};

TEST_F(OutputBindingTest, EveryKindOfEditReachesTheModel) {
  EXPECT_EQ(view.ShownText().count('\n'), 4);
  view.Select(3, 3);
  QTest::keyClicks(&view, "ab");
  ExpectInStep();
  EXPECT_EQ(model.Text().substr(0, 8), "0 Rabing");
  QTest::keyClick(&view, Qt::Key_Return);
  ExpectInStep();
  const size_t name = model.Text().find("0 Name");
  view.Select(name - 2, name - 2);
  QTest::keyClick(&view, Qt::Key_Delete);  // joins two lines
  ExpectInStep();
  EXPECT_EQ(model.Text().find("\r\n0 Name"), std::string::npos);
  view.Select(30, 10);  // a selection across a line end, typed over
  QTest::keyClicks(&view, "Z");
  ExpectInStep();
  QApplication::clipboard()->setText("p\nq\n");
  view.Paste();
  ExpectInStep();
  EXPECT_NE(model.Text().find("Zp\r\nq\r\n"), std::string::npos);
  view.Undo();
  ExpectInStep();
  view.SelectAll();
  QTest::keyClick(&view, Qt::Key_Backspace);
  EXPECT_EQ(model.Text(), "");
  EXPECT_EQ(changes, 8);  // one change of the text for each edit
}

TEST_F(OutputBindingTest, KeepsTheCaretAsAModelOffset) {
  const size_t at = model.Text().find("0 Name") + 2;
  view.Select(at, at);
  view.Type(QStringLiteral("\u00e9"));
  EXPECT_EQ(model.SelStart, static_cast<int>(at + 2));  // é is two bytes
  ExpectInStep();
  EXPECT_EQ(model.SelLength, 0);
  // A selection made in the widget reaches the model before a handler runs.
  QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
  dispatcher.Dispatch([] {});
  EXPECT_EQ(model.SelStart, static_cast<int>(at));
  EXPECT_EQ(model.SelLength, 2);
  // And the model's selection reaches the widget.
  model.SelStart = 1;
  model.SelLength = 3;
  binding.Refresh();
  EXPECT_EQ(view.SelectionStart(), 1u);
  EXPECT_EQ(view.SelectionEnd(), 4u);
}

TEST_F(OutputBindingTest, ShowsANewTextOnlyWhenShownAndChanged) {
  view.Type("x");
  ASSERT_TRUE(view.CanUndo());
  model.Visible = false;
  model.SetText("new\r\ntext");
  binding.Refresh();
  EXPECT_FALSE(view.isVisible());
  model.Visible = true;
  model.SelStart = 5;
  binding.Refresh();
  EXPECT_EQ(view.ShownText(), "new\ntext");
  EXPECT_EQ(view.Caret(), 5u);
  EXPECT_FALSE(view.CanUndo());  // a new text starts a new history
}

// A big text shows whole, undo cannot take it back, and an edit after it
// reaches the model as ever.
TEST_F(OutputBindingTest, ABigTextIsShownWholeAndStaysEditable) {
  std::string big;
  for (int i = 0; big.size() < 2'500'000; ++i)
    big += "5 24 " + std::to_string(i) + (i % 1000 == 7 ? " \u00e9\r\n" : " 0.9239 -0.3827\r\n");
  model.SetText(big);
  binding.Refresh();
  // (== rather than EXPECT_EQ: a failure would print megabytes)
  EXPECT_TRUE(AsModel(view.ShownText()) == big);
  EXPECT_FALSE(view.CanUndo());
  EXPECT_EQ(view.Caret(), 0u);
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(&view, "x");
  EXPECT_TRUE(model.Text() == big + "x");
}

// An edit the dispatcher refuses (a handler is running) leaves text and
// widget as they were.
TEST(OutputBindingRefusal, ARefusedEditChangesNothing) {
  struct Busy : Dispatcher {
    bool Dispatch(const std::function<void()>&) override { return false; }
    bool Refreshing() const override { return false; }
  } busy;
  OutputView view;
  OutputBox model;
  model.SetText("ab");
  TwipsScale scale;
  OutputBinding binding{busy, &view, model, scale};
  binding.Refresh();
  view.Select(1, 1);
  view.Type("x");
  EXPECT_EQ(model.Text(), "ab");
  EXPECT_EQ(view.ShownText(), "ab");
  EXPECT_FALSE(view.CanUndo());
}

}  // namespace
}  // namespace quillon::gui
