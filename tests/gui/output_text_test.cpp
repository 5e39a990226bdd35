// The output box's text as the view shows it, positions included, and the
// conversions of texts to and from Qt.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "gui/output_view.h"
#include "gui/qt_text.h"
#include "gui/save_dialog.h"

namespace quillon::gui {
namespace {

struct Case {
  const char* name;
  std::string model;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class OutputTextTest : public ::testing::TestWithParam<Case> {};

// The view shows the model's lines with every line end as one break, and
// the caret steps through the text one character or line end at a time,
// the same places forward and back.
TEST_P(OutputTextTest, ShowsEveryLineAndStepsByCharacters) {
  const Case& c = GetParam();
  OutputView view;
  view.SetSource([&] { return std::string_view(c.model); });
  std::string expected;
  std::vector<size_t> stops{0};
  for (size_t i = 0; i < c.model.size(); ++i) {
    const char ch = c.model[i];
    if (ch == '\r' || ch == '\n') {
      expected += '\n';
      if (ch == '\r' && i + 1 < c.model.size() && c.model[i + 1] == '\n') ++i;
    } else {
      expected += ch;
      while (i + 1 < c.model.size() && (static_cast<unsigned char>(c.model[i + 1]) & 0xC0) == 0x80)
        expected += c.model[++i];
    }
    stops.push_back(i + 1);
  }
  EXPECT_EQ(view.ShownText().toStdString(), expected);
  std::vector<size_t> forward{view.Caret()};
  for (size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(&view, Qt::Key_Right);
    forward.push_back(view.Caret());
  }
  EXPECT_EQ(forward, stops);
  std::vector<size_t> back{view.Caret()};
  for (size_t i = 1; i < stops.size(); ++i) {
    QTest::keyClick(&view, Qt::Key_Left);
    back.insert(back.begin(), view.Caret());
  }
  EXPECT_EQ(back, stops);
  // A position inside a character or a CR LF is held at its start.
  for (size_t p = 0; p <= c.model.size(); ++p) {
    view.Select(p, p);
    const auto at = std::upper_bound(stops.begin(), stops.end(), p) - 1;
    EXPECT_EQ(view.Caret(), *at) << "offset " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OutputTextTest,
    ::testing::Values(Case{"Empty", ""}, Case{"Lines", "0 Circle 0.25\r\n0 Name: x\r\n\r\n"},
                      Case{"LoneBreaks", "a\rb\nc\r\n\r"},
                      Case{"NonAscii", "0 Author: Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\nx"},
                      Case{"NoFinalBreak", "2 24 1 0 0 0.9239 0 0.3827"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtText, PositionsCountUtf16Units) {
  const std::string text =
      "a\xC3\xA9"
      "b\xF0\x9F\x98\x80"
      "c";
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
