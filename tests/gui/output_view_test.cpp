// The output view on a text of its own: lines, navigation, selection,
// editing, undo, the clipboard and wrapping.
#include <gtest/gtest.h>

#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gui/appearance.h"
#include "gui/line_colours.h"
#include "gui/output_view.h"

namespace quillon::gui {
namespace {

class OutputViewTest : public ::testing::Test {
 protected:
  OutputViewTest() {
    view.setFont(OutputFont());
    view.SetSource([this] { return std::string_view(text); });
    view.SetEditor([this](size_t at, size_t count, std::string_view with) {
      text.replace(at, count, with);
      ++edits;
      view.TextEdited(at, count, with.size());
      return true;
    });
    view.resize(300, 200);
    view.show();
    view.setFocus();
  }
  void SetText(std::string t) {
    text = std::move(t);
    view.TextReplaced();
  }
  // The width of a column, as the text is drawn (in fractional pixels).
  qreal Column() { return QFontMetricsF(view.font(), view.viewport()).horizontalAdvance('0'); }
  // The columns a wrapped row holds.
  int WrapColumns() { return static_cast<int>((view.viewport()->width() - 8) / Column()); }
  // Where a character of the text is drawn, in the viewport.
  QPoint PointOf(size_t position) {
    view.Select(position, position);
    return view.CaretPoint() + QPoint(1, 3);
  }

  std::string text;
  int edits = 0;
  OutputView view;
};

TEST_F(OutputViewTest, EveryLineEndEndsALine) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"", ""},
      {"a\r\nb", "a\nb"},
      {"a\r\n", "a\n"},
      {"a\rb\nc\r\n\r\nd", "a\nb\nc\n\nd"},
      {"\r\r\n\n", "\n\n\n"},
      {"x\r", "x\n"},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    EXPECT_EQ(view.ShownText().toStdString(), c.shown) << c.text;
    EXPECT_EQ(view.RowCount(),
              static_cast<size_t>(std::count(c.shown.begin(), c.shown.end(), '\n') + 1));
  }
}

// The index patched after an edit is the index built anew.
TEST_F(OutputViewTest, AnEditPatchesTheLinesAsARebuildWouldMakeThem) {
  const std::string base = "ab\r\ncd\ref\ngh\r\n\r\nij\r";
  struct Case {
    size_t at, count;
    std::string with;
  } cases[] = {
      {0, 0, "x"},
      {0, 0, "\n"},
      {2, 1, ""},
      {3, 0, "\r"},
      {2, 0, "\n"},
      {5, 0, "\n"},
      {6, 0, "\r"},
      {4, 3, "Q\r\nR"},
      {0, base.size(), ""},
      {base.size(), 0, "\n"},
      {base.size(), 0, "z\r\n"},
      {13, 2, ""},
      {1, 10, "\r"},
      {12, 1, ""},
      {7, 5, "\n\n\r"},
  };
  for (const Case& c : cases) {
    SetText(base);
    std::string edited = base;
    edited.replace(c.at, c.count, c.with);
    text = edited;
    view.TextEdited(c.at, c.count, c.with.size());
    OutputView fresh;
    fresh.SetSource([&] { return std::string_view(edited); });
    EXPECT_EQ(view.ShownText(), fresh.ShownText()) << c.at << " " << c.count << " " << c.with;
    EXPECT_EQ(view.RowCount(), fresh.RowCount()) << c.at << " " << c.count << " " << c.with;
  }
}

TEST_F(OutputViewTest, KeysMoveAndSelect) {
  const std::string lines = "ab cd\r\n\u00e9f\r\nlonger line\r\n";
  struct Case {
    size_t from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    size_t anchor, caret;
  } cases[] = {
      {0, Qt::Key_Right, {}, 1, 1},
      {5, Qt::Key_Right, {}, 7, 7},  // over CR LF at once
      {7, Qt::Key_Right, {}, 9, 9},  // over both bytes of é
      {9, Qt::Key_Left, {}, 7, 7},
      {7, Qt::Key_Left, {}, 5, 5},
      {0, Qt::Key_Left, {}, 0, 0},
      {1, Qt::Key_Right, Qt::ShiftModifier, 1, 2},
      {4, Qt::Key_Down, {}, 10, 10},  // column 4 past the short line: its end
      {10, Qt::Key_Down, {}, 14, 14},
      {9, Qt::Key_Up, {}, 1, 1},  // é counts one column
      {13, Qt::Key_Up, {}, 9, 9},
      {1, Qt::Key_Up, {}, 0, 0},
      {14, Qt::Key_Down, {}, 25, 25},  // the empty last line
      {3, Qt::Key_Home, {}, 0, 0},
      {1, Qt::Key_End, {}, 5, 5},
      {1, Qt::Key_End, Qt::ShiftModifier, 1, 5},
      {8, Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {2, Qt::Key_End, Qt::ControlModifier, 25, 25},
      {2, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 2, 25},
      {0, Qt::Key_Right, Qt::ControlModifier, 3, 3},
      {3, Qt::Key_Right, Qt::ControlModifier, 5, 5},
      {5, Qt::Key_Right, Qt::ControlModifier, 7, 7},
      {12, Qt::Key_Left, Qt::ControlModifier, 10, 10},
      {10, Qt::Key_Left, Qt::ControlModifier, 7, 7},
      {23, Qt::Key_Left, Qt::ControlModifier, 19, 19},
      {3, Qt::Key_Left, Qt::ControlModifier, 0, 0},
      {1, Qt::Key_PageDown, {}, 25, 25},  // past the last line: the end
      {14, Qt::Key_PageUp, {}, 2, 2},
  };
  SetText(lines);
  for (const Case& c : cases) {
    view.Select(c.from, c.from);
    QTest::keyClick(&view, c.key, c.modifiers);
    EXPECT_EQ(view.Anchor(), c.anchor) << "from " << c.from << " key " << c.key;
    EXPECT_EQ(view.Caret(), c.caret) << "from " << c.from << " key " << c.key;
  }
  // A selection and a plain arrow: the caret goes to that end of it.
  view.Select(1, 4);
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.Caret(), 1u);
  view.Select(4, 1);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.Caret(), 4u);
}

TEST_F(OutputViewTest, EditsBecomeModelEdits) {
  struct Case {
    std::string text;
    size_t anchor, caret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string after;
    size_t caretAfter;
  } cases[] = {
      {"ab", 1, 1, Qt::Key_X, {}, "axb", 2},
      {"ab", 0, 2, Qt::Key_X, {}, "x", 1},
      {"ab", 1, 1, Qt::Key_Return, {}, "a\r\nb", 3},
      {"ab", 1, 1, Qt::Key_Enter, {}, "a\r\nb", 3},
      {"ab", 1, 1, Qt::Key_Tab, {}, "a\tb", 2},
      {"a\r\nb", 3, 3, Qt::Key_Backspace, {}, "ab", 1},
      {"a\r\nb", 1, 1, Qt::Key_Delete, {}, "ab", 1},
      {"a\rb", 1, 1, Qt::Key_Delete, {}, "ab", 1},
      {"\u00e9x", 2, 2, Qt::Key_Backspace, {}, "x", 0},
      {"\u00e9x", 0, 0, Qt::Key_Delete, {}, "x", 0},
      {"abcd", 3, 1, Qt::Key_Backspace, {}, "ad", 1},
      {"abcd", 1, 3, Qt::Key_Delete, {}, "ad", 1},
      {"ab", 0, 0, Qt::Key_Backspace, {}, "ab", 0},
      {"ab", 2, 2, Qt::Key_Delete, {}, "ab", 2},
      {"one two", 7, 7, Qt::Key_Backspace, Qt::ControlModifier, "one ", 4},
      {"one two", 0, 0, Qt::Key_Delete, Qt::ControlModifier, "two", 0},
      {"ab", 1, 1, Qt::Key_B, Qt::ControlModifier, "ab", 1},  // no text for a control key
  };
  for (const Case& c : cases) {
    SetText(c.text);
    view.Select(c.anchor, c.caret);
    QTest::keyClick(&view, c.key, c.modifiers);
    EXPECT_EQ(text, c.after) << c.text << " key " << c.key;
    EXPECT_EQ(view.Caret(), c.caretAfter) << c.text << " key " << c.key;
    EXPECT_EQ(view.Anchor(), view.Caret());
  }
}

TEST_F(OutputViewTest, TypedAndComposedTextGoesIn) {
  SetText("ab");
  view.Select(1, 1);
  QInputMethodEvent compose;
  compose.setCommitString(QStringLiteral("\u00fc"));
  QApplication::sendEvent(&view, &compose);
  EXPECT_EQ(text, "a\u00fcb");
  EXPECT_EQ(view.Caret(), 3u);
  view.Type(QStringLiteral("1\u20282"));  // a line separator is a line end
  EXPECT_EQ(text, "a\u00fc1\r\n2b");
}

TEST_F(OutputViewTest, UndoTakesBackTheUsersEditsAndRedoMakesThemAgain) {
  SetText("line\r\n");
  view.Select(4, 4);
  QTest::keyClicks(&view, "abc");  // typing in a row: one step
  QTest::keyClick(&view, Qt::Key_Return);
  view.Select(0, 2);
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(text, "neabc\r\n\r\n");
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text, "lineabc\r\n\r\n");
  EXPECT_EQ(view.SelectionStart(), 0u);  // the selection as it was
  EXPECT_EQ(view.SelectionEnd(), 2u);
  view.Undo();
  EXPECT_EQ(text, "lineabc\r\n");
  view.Undo();
  EXPECT_EQ(text, "line\r\n");
  EXPECT_EQ(view.Caret(), 4u);
  EXPECT_FALSE(view.CanUndo());
  QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text, "lineabc\r\n");
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text, "lineabc\r\n\r\n");
  // A new edit drops what could be redone; a new text drops everything.
  view.Undo();
  view.Type("!");
  EXPECT_FALSE(view.CanRedo());
  SetText("other");
  EXPECT_FALSE(view.CanUndo());
  const int before = edits;
  view.Undo();
  EXPECT_EQ(edits, before);
}

TEST_F(OutputViewTest, TheClipboardHoldsLinesEndedByLineFeeds) {
  SetText("a\r\nb\rc\nd");
  view.SelectAll();
  view.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "a\nb\nc\nd");
  view.Cut();
  EXPECT_EQ(text, "");
  QApplication::clipboard()->setText("1\n2\r\n3\r4");
  view.Paste();
  EXPECT_EQ(text, "1\r\n2\r\n3\r\n4");
  EXPECT_EQ(view.Caret(), text.size());
  view.Select(0, 1);
  view.DeleteSelection();
  EXPECT_EQ(text, "\r\n2\r\n3\r\n4");
  // Nothing selected: the clipboard keeps its text.
  view.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "1\n2\r\n3\r4");
}

TEST_F(OutputViewTest, TheMousePlacesSelectsAndSelectsWords) {
  SetText("0 Name: 1-4ring1.dat\r\n2 24 1 0\r\n");
  const QPoint ring = PointOf(12);
  const QPoint second = PointOf(24);
  view.Select(0, 0);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, ring);
  EXPECT_EQ(view.Caret(), 12u);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, second);
  EXPECT_EQ(view.Anchor(), 12u);
  EXPECT_EQ(view.Caret(), 24u);
  const QPoint from = PointOf(2), to = PointOf(6);
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(view.viewport(), to);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
  EXPECT_EQ(view.SelectedText(), "Name");
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, ring);
  EXPECT_EQ(view.SelectedText(), "4ring1");
  // Below the last line: the end of the text.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, view.viewport()->height() - 2));
  EXPECT_EQ(view.Caret(), text.size());
}

TEST_F(OutputViewTest, WrapBreaksLinesAtTheWidthAndScrollsByRows) {
  std::string line(100, 'x');
  line += "\u00e9\u00e9\u00e9";
  SetText(line + "\r\nshort\r\n");
  EXPECT_EQ(view.RowCount(), 3u);
  EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
  view.SetWrap(true);
  const int columns = WrapColumns();
  const size_t rows = static_cast<size_t>((103 + columns - 1) / columns);
  EXPECT_EQ(view.RowCount(), rows + 2);
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  // Down from the first row goes to the same column of the wrapped part.
  view.Select(1, 1);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.Caret(), static_cast<size_t>(columns) + 1);
  // Wider: fewer rows.
  view.resize(view.width() * 2, view.height());
  EXPECT_LT(view.RowCount(), rows + 2);
  view.SetWrap(false);
  EXPECT_EQ(view.RowCount(), 3u);
}

TEST_F(OutputViewTest, WrapBreaksAfterTheLastSpaceThatFits) {
  view.SetWrap(true);
  const int columns = WrapColumns();
  const std::string word(static_cast<size_t>(columns) - 3, 'w');
  SetText(word + " next part\r\n");
  ASSERT_EQ(view.RowCount(), 3u);
  view.Select(word.size() + 2, word.size() + 2);  // in "next"
  EXPECT_EQ(view.CaretPoint().x(), qRound(Column() + 4));
}

TEST_F(OutputViewTest, TheCaretIsKeptInView) {
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "line " + std::to_string(i) + "\r\n";
  SetText(lines);
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.FirstVisibleRow(), static_cast<size_t>(view.verticalScrollBar()->maximum()));
  const QPoint caret = view.CaretPoint();
  EXPECT_TRUE(view.viewport()->rect().contains(caret));
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view.FirstVisibleRow(), 0u);
  SetText(std::string(5000, 'y'));
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_GT(view.horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(view.viewport()->rect().contains(view.CaretPoint()));
}

TEST_F(OutputViewTest, TabIsTypedAndReachesTheNextStop) {
  QWidget other;
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  SetText("");
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_EQ(text, "\t");
  EXPECT_TRUE(view.hasFocus());
  const qreal column = Column();
  EXPECT_EQ(view.CaretPoint().x(), qRound(4 + 8 * column));
  // From within a stop to its end; a tab at a stop goes to the next one.
  for (const auto& [typed, columns] :
       {std::pair{"abc\t", 8}, std::pair{"abcdefgh\t", 16}, std::pair{"abcdefg\tx\t", 16}}) {
    SetText(typed);
    view.Select(std::strlen(typed), std::strlen(typed));
    EXPECT_EQ(view.CaretPoint().x(), qRound(4 + columns * column)) << typed;
  }
  // A line of tabs scrolls as far as its stops reach.
  SetText(std::string(100, '\t'));
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_TRUE(view.viewport()->rect().contains(view.CaretPoint()));
}

// Each line type is drawn in its own colour: the strongest ink on each row is
// nearest to its type's colour of all the colours the box uses.
TEST_F(OutputViewTest, EachLineTypeInItsColour) {
  const std::vector<std::string> lines = {"0 BFC CERTIFY CCW",
                                          "1 16 0 0 0 1 0 0 0 1 0 0 0 1 4-4edge.dat",
                                          "2 24 1 0 0 0 0 1",
                                          "3 16 0 0 0 1 0 0 0 0 1",
                                          "4 16 0 0 0 1 0 0 1 0 1 0 0 1",
                                          "5 24 1 0 0 1 1 0 0 1 1 1 0 0",
                                          "plain words"};
  std::string joined;
  for (const std::string& line : lines) joined += line + "\r\n";
  SetText(joined);
  view.clearFocus();  // no caret in the picture
  const QColor base = view.palette().color(QPalette::Base);
  std::vector<QColor> used = {view.palette().color(QPalette::Text)};
  for (const std::string& line : lines)
    if (auto c = LineTypeColour(line, IsDark(base))) used.push_back(*c);
  auto nearest = [&](const QColor& ink) {
    auto distance = [&](const QColor& c) {
      return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
             std::abs(c.blue() - ink.blue());
    };
    return *std::min_element(used.begin(), used.end(), [&](const QColor& a, const QColor& b) {
      return distance(a) < distance(b);
    });
  };
  auto strongestInk = [&](const QImage& image, int top, int height) {
    QColor ink = base;
    int most = -1;
    for (int y = top; y < top + height; ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const int away = std::abs(c.red() - base.red()) + std::abs(c.green() - base.green()) +
                         std::abs(c.blue() - base.blue());
        if (away > most) most = away, ink = c;
      }
    return ink;
  };
  const QImage image = view.viewport()->grab().toImage();
  QDir().mkpath(QStringLiteral(QUILLON_SCREENSHOT_DIR));
  EXPECT_TRUE(image.save(QStringLiteral(QUILLON_SCREENSHOT_DIR "/line_types.png")));
  const int lh = view.fontMetrics().lineSpacing();
  for (size_t i = 0; i < lines.size(); ++i) {
    const QColor expected = LineTypeColour(lines[i], IsDark(base)).value_or(used.front());
    EXPECT_EQ(nearest(strongestInk(image, 4 + static_cast<int>(i) * lh, lh)).rgb(), expected.rgb())
        << lines[i];
  }
  // Off, every line is drawn in the text colour.
  view.SetColoured(false);
  const QImage plain = view.viewport()->grab().toImage();
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(nearest(strongestInk(plain, 4 + static_cast<int>(i) * lh, lh)).rgb(),
              used.front().rgb())
        << lines[i];
}

TEST(LineColours, TypesAndTheirColoursApart) {
  const std::pair<const char*, int> cases[] = {
      {"0 // comment", 0}, {"  1 16 0 0 0", 1}, {"\t2 24", 2}, {"3", 3}, {"4 16", 4},
      {"5 24", 5},         {"6 1", -1},         {"16 0", -1},  {"", -1}, {"0x", -1}};
  for (const auto& [line, type] : cases) EXPECT_EQ(LineType(line), type) << line;
  // Every type its own colour (triangles and quads share one), on either background.
  for (const bool dark : {false, true}) {
    std::set<QRgb> seen;
    for (const char* line : {"0", "1", "2", "3", "5"})
      seen.insert(LineTypeColour(line, dark)->rgb());
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(LineTypeColour("3", dark)->rgb(), LineTypeColour("4", dark)->rgb());
  }
}

// Caret and clicks by the font's own widths: after a wide character the caret
// stands its width on, and a click on a character's right half goes after it.
TEST_F(OutputViewTest, CaretAndClicksByTheFontsWidths) {
  // The wide character's width is whatever the fonts give it (a box where
  // no font has it): the test asks the font rather than assuming one.
  const QFontMetricsF fm(view.font(), view.viewport());
  const std::string wide = "\xE6\x97\xA5";   // 日
  const std::string accented = "e\xCC\x81";  // e and a combining acute
  SetText("0 Author: " + wide + "x" + accented + "y");
  const size_t afterWide = 10 + wide.size();
  view.Select(afterWide, afterWide);
  const qreal wideStart = 4 + fm.horizontalAdvance(QStringLiteral("0 Author: "));
  const qreal wideWidth = fm.horizontalAdvance(QString::fromUtf8("\xE6\x97\xA5"));
  ASSERT_GT(wideWidth, 2);
  EXPECT_NEAR(view.CaretPointF().x(), wideStart + wideWidth, 0.01);
  // The combining mark is part of its letter: one step over both.
  view.Select(afterWide + 1, afterWide + 1);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.Caret(), afterWide + 1 + accented.size());
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.Caret(), afterWide + 1);
  view.Select(afterWide + 2, afterWide + 2);  // inside the letter: held at its start
  EXPECT_EQ(view.Caret(), afterWide + 1);
  // Characters joined by a zero-width joiner are one.
  const std::string joined = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB";  // woman ZWJ laptop
  SetText("a" + joined + "b");
  view.Select(1, 1);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.Caret(), 1 + joined.size());
  view.Select(1 + 7, 1 + 7);  // after the joiner
  EXPECT_EQ(view.Caret(), 1u);
  SetText("0 Author: " + wide + "x" + accented + "y");
  // A click just left of the wide character's right edge lands after it.
  // A click in the right quarter of the wide character lands after it, one
  // in its left quarter before it.
  const int y = 4 + view.fontMetrics().lineSpacing() / 2;
  const auto at = [&](qreal part) { return QPoint(qRound(wideStart + part * wideWidth), y); };
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0.75));
  EXPECT_EQ(view.Caret(), afterWide);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(0.25));
  EXPECT_EQ(view.Caret(), 10u);
}

// Wrapped rows of wide characters end where the box does, by their widths.
TEST_F(OutputViewTest, WideCharactersWrapByTheirWidths) {
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\xE6\x97\xA5";  // 日
  SetText("0 " + wide);
  view.SetWrap(true);
  const QFontMetrics fm = view.fontMetrics();
  const int room = view.viewport()->width() - 8;
  const int perRow = std::max(1, room / fm.horizontalAdvance(QString::fromUtf8("\xE6\x97\xA5")));
  EXPECT_GE(view.RowCount(), static_cast<size_t>(200 / perRow));
  // The caret at the end of each row stands within the box.
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  for (size_t row = 0; row + 1 < view.RowCount(); ++row) {
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_LE(view.CaretPoint().x(), 4 + room) << row;
    QTest::keyClick(&view, Qt::Key_Down);
  }
}

// What an input method composes is drawn at the caret, not typed; the
// committed text is typed once.
TEST_F(OutputViewTest, APreeditIsShownThenTypedOnce) {
  SetText("0 Author: ");
  view.Select(10, 10);
  const int before = view.CaretPoint().x();
  const QString composing = QString::fromUtf8("\xE3\x81\xAB\xE3\x81\xBB");  // にほ
  QInputMethodEvent preedit(composing, {{QInputMethodEvent::Cursor, 2, 1, {}}});
  QApplication::sendEvent(&view, &preedit);
  EXPECT_EQ(view.PreeditText(), composing);
  EXPECT_EQ(text, "0 Author: ");
  EXPECT_EQ(edits, 0);
  EXPECT_EQ(view.CaretPoint().x(), before + view.fontMetrics().horizontalAdvance(composing));
  const QImage shown = view.viewport()->grab().toImage();
  bool inked = false;
  const QColor base = view.palette().color(QPalette::Base);
  for (int x = before + 1; x < before + view.fontMetrics().horizontalAdvance(composing); ++x)
    for (int y = 4; y < 4 + view.fontMetrics().lineSpacing(); ++y)
      inked = inked || shown.pixelColor(x, y) != base;
  EXPECT_TRUE(inked);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));  // 日本
  QApplication::sendEvent(&view, &commit);
  EXPECT_EQ(text, "0 Author: \xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(edits, 1);
  EXPECT_TRUE(view.PreeditText().isEmpty());
  EXPECT_EQ(view.Caret(), text.size());
}

}  // namespace
}  // namespace quillon::gui
