// The output box's text between the logic's CR LF text and the widget's
// document, positions included.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextDocument>

#include "gui/output_text.h"
#include "gui/qt_text.h"
#include "gui/save_dialog.h"

namespace quillon::gui {
namespace {

struct Case {
  const char* name;
  std::string model;
  int linesPerParagraph;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class OutputTextTest : public ::testing::TestWithParam<Case> {};

// Feeding the widget and reading its document back gives the model's text,
// with every line end as CR LF; and each position maps to the same place.
TEST_P(OutputTextTest, RoundTripsThroughTheWidget) {
  const Case& c = GetParam();
  QPlainTextEdit edit;
  edit.setPlainText(ToWidgetText(c.model, c.linesPerParagraph));
  const QString raw = edit.document()->toRawText();
  std::string expected;
  for (size_t i = 0; i < c.model.size(); ++i) {
    const char ch = c.model[i];
    if (ch == '\r' || ch == '\n') {
      expected += "\r\n";
      if (ch == '\r' && i + 1 < c.model.size() && c.model[i + 1] == '\n') ++i;
    } else {
      expected += ch;
    }
  }
  EXPECT_EQ(ToModelText(raw), expected);
  EXPECT_EQ(edit.document()->characterCount() - 1, WidgetPosition(c.model, c.model.size()));
  // Every caret position in the widget maps to a model offset and back
  // (a caret never stands inside a surrogate pair).
  const std::u16string widget = raw.toStdU16String();
  for (int p = 0; p <= static_cast<int>(widget.size()); ++p) {
    if (p > 0 && QChar::isHighSurrogate(widget[static_cast<size_t>(p - 1)])) continue;
    const size_t offset = ModelOffset(c.model, p);
    EXPECT_EQ(WidgetPosition(c.model, offset), p) << "position " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OutputTextTest,
    ::testing::Values(Case{"Empty", "", 1}, Case{"Lines", "0 Circle 0.25\r\n0 Name: x\r\n\r\n", 1},
                      Case{"Grouped", "a\r\nb\r\nc\r\nd\r\ne\r\n", 2},
                      Case{"LoneBreaks", "a\rb\nc\r\n\r", 3},
                      Case{"NonAscii", "0 Author: Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\nx", 1},
                      Case{"NoFinalBreak", "2 24 1 0 0 0.9239 0 0.3827", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputTextGrouping, KeepsParagraphsFewForBigTexts) {
  EXPECT_EQ(LinesPerParagraph("a\r\nb"), 1);
  std::string big;
  for (int i = 0; i < 3 * kMaxParagraphs; ++i) big += "3 16 0 0 0\r\n";
  const int per = LinesPerParagraph(big);
  EXPECT_EQ(per, 4);  // 3 × the limit, plus the empty last line
  QPlainTextEdit edit;
  edit.setPlainText(ToWidgetText(big, per));
  EXPECT_LE(edit.document()->blockCount(), kMaxParagraphs);
  EXPECT_EQ(ToModelText(edit.document()->toRawText()), big);
}

TEST(QtText, PositionsCountUtf16Units) {
  const std::string text = "a\xC3\xA9" "b\xF0\x9F\x98\x80" "c";
  EXPECT_EQ(Utf16Position(text, text.size()), ToQt(text).size());
  EXPECT_EQ(Utf8Offset(text, 2), 3u);  // after "aé"
  EXPECT_EQ(Utf8Offset(text, 5), 8u);  // after the emoji's two units
  EXPECT_EQ(Utf8Offset(text, 99), text.size());
  EXPECT_EQ(ToQtLines("one\rtwo\r\nthree"), "one\ntwo\nthree");
}

TEST(SaveDialogFilters, BecomeQtNameFilters) {
  EXPECT_EQ(NameFilters("DAT Files (*.dat)|*.dat|All files (*.*)|*.*"),
            QStringList({"DAT Files (*.dat)", "All files (*.*)"}));
  EXPECT_EQ(NameFilters("Text|*.txt;*.log"), QStringList({"Text (*.txt *.log)"}));
  EXPECT_TRUE(NameFilters("").isEmpty());
  EXPECT_TRUE(NameFilters("odd").isEmpty());
}

}  // namespace
}  // namespace quillon::gui
