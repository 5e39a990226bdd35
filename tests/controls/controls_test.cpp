#include "controls/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quillon {
namespace {

TEST(DropDownList, SelectingFromCodeAlwaysRunsClick) {
  DropDownList list({"a", "b"});
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  list.Select(1);
  list.Select(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.Text(), "b");
  EXPECT_THROW(list.Select(2), std::exception);
}

TEST(EditableCombo, TypedTextHasNoIndex) {
  EditableCombo combo({"CW", "CCW"}, "BFC Winding");
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.Select(1);
  EXPECT_EQ(combo.Text(), "CCW");
  combo.TypeText("mine");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "mine");
}

TEST(ScrollBar, ChangeRunsOnlyWhenTheValueChanges) {
  ScrollBar bar(1, 10, 5);
  int changes = 0;
  bar.Change = [&] { ++changes; };
  bar.SetValue(5);
  EXPECT_EQ(changes, 0);
  bar.SetValue(6);
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(bar.SetValue(0), std::exception);
  EXPECT_THROW(bar.SetValue(11), std::exception);
  EXPECT_EQ(bar.Value(), 6);
}

TEST(TextBox, ChangeRunsOnlyWhenTheTextChanges) {
  TextBox box("1");
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.SetText("1");
  box.SetText("2");
  EXPECT_EQ(changes, 1);
  box.SelectAll();
  EXPECT_EQ(box.SelLength, 1);
}

TEST(OutputBox, InsertsAtTheCaretAndReportsEveryChange) {
  OutputBox box;
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.Append("ac");
  box.SelStart = 1;
  box.InsertAtCaret("b");
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_EQ(box.SelStart, 2);
  EXPECT_EQ(changes, 2);
}

// Replace is SetText of the spliced text: the same change, made in place.
TEST(OutputBox, ReplaceChangesOnlyWhatDiffersAsSetTextWould) {
  OutputBox box;
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.SetText("a\r\nbc\r\n");
  box.SelStart = 4;
  box.Replace(3, 1, "b");  // the same text: no change at all
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.SelStart, 4);
  box.Replace(3, 2, "X\r\nY");
  EXPECT_EQ(box.Text(), "a\r\nX\r\nY\r\n");
  EXPECT_EQ(box.SelStart, 0);
  box.Replace(box.Text().size(), 0, "end");
  EXPECT_EQ(box.Text(), "a\r\nX\r\nY\r\nend");
  EXPECT_EQ(changes, 3);
}

// A shared text is what another thread reads: no change of the box reaches it.
TEST(OutputBox, ASharedTextStaysAsItWasWhateverChangesTheBox) {
  const std::function<void(OutputBox&)> changes[] = {
      [](OutputBox& box) { box.SetText("other"); },
      [](OutputBox& box) { box.Append("more"); },
      [](OutputBox& box) { box.Replace(1, 2, "XY"); },
      [](OutputBox& box) { box.InsertAtCaret("in"); },
      [](OutputBox& box) { box.Reserve(100); },
  };
  for (const auto& change : changes) {
    OutputBox box;
    box.SetText("abcd");
    const std::shared_ptr<const std::string> shared = box.Share();
    change(box);
    EXPECT_EQ(*shared, "abcd");
  }
  // Once no share is held, a change is made in the box's own text.
  OutputBox box;
  box.SetText("abcd");
  box.Share().reset();
  const std::string* own = &box.Text();
  box.Append("e");
  EXPECT_EQ(&box.Text(), own);
}

}  // namespace
}  // namespace quillon
