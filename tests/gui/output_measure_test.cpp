// The output box's one measure of its text: a click between two characters
// puts the caret there and a typed character goes in there, at every column of
// a long line, in every font and at every screen scale. Where the characters
// stand is asked of Qt's own text layout, which is what the painter draws by.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "gui/appearance.h"
#include "gui/output_view.h"

namespace quillon::gui {
namespace {

constexpr int kMargin = 4;

// A long line as the generator writes them: numbers of every length.
std::string LongLine() {
  std::string line = "4 16";
  for (int i = 0; line.size() < 230; ++i)
    line += " " + std::to_string(i * 37 % 1481) + "." + std::to_string(i * 7 % 10000);
  return line;
}

// The x where Qt draws each character boundary of `line`, by its UTF-16
// index; -1 within a character.
std::vector<qreal> DrawnBoundaries(const QString& line, const QFont& font, QPaintDevice* device) {
  QTextLayout layout(line, font, device);
  QTextOption option;
  option.setTabStopDistance(8 * QFontMetricsF(font, device).horizontalAdvance(QLatin1Char('0')));
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine row = layout.createLine();
  layout.endLayout();
  std::vector<qreal> xs;
  for (int i = 0; i <= line.size(); ++i)
    xs.push_back(layout.isValidCursorPosition(i) ? row.cursorToX(i) : -1);
  return xs;
}

class OutputMeasureTest : public ::testing::Test {
 protected:
  OutputMeasureTest() {
    view.SetSource([this] { return std::string_view(text); });
    view.SetEditor([this](size_t at, size_t count, std::string_view with) {
      text.replace(at, count, with);
      view.TextEdited(at, count, with.size());
      return true;
    });
    view.resize(2600, 120);
    view.show();
    view.activateWindow();
    view.setFocus();
  }

  // Clicks at each boundary of `line` (byte offsets `at`), as drawn, and types
  // "X" there; the count of clicks whose character went elsewhere.
  int Misplaced(const QFont& font, const std::string& line) {
    view.setFont(font);
    const QString shown = QString::fromStdString(line);
    const std::vector<qreal> xs = DrawnBoundaries(shown, font, view.viewport());
    int wrong = 0;
    size_t byte = 0;
    for (int i = 0; i <= shown.size(); ++i) {
      if (i > 0) byte += static_cast<size_t>(shown.mid(i - 1, 1).toUtf8().size());
      if (xs[static_cast<size_t>(i)] < 0) continue;
      text = line;
      view.TextReplaced();
      const qreal x = kMargin + xs[static_cast<size_t>(i)] - view.horizontalScrollBar()->value();
      const QPoint click(static_cast<int>(std::lround(x)), kMargin + 3);
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, click);
      QTest::keyClicks(&view, QStringLiteral("X"));
      std::string expected = line;
      expected.insert(byte, "X");
      const qreal caretShouldBe = x + QFontMetricsF(font, view.viewport()).horizontalAdvance('X');
      if (text != expected || std::abs(view.CaretPointF().x() - caretShouldBe) > 0.01) {
        ++wrong;
        ADD_FAILURE() << font.family().toStdString() << " " << font.pointSizeF() << "pt, column "
                      << i << ": " << text << ", caret at " << view.CaretPointF().x() << " not "
                      << caretShouldBe;
      }
    }
    return wrong;
  }

  std::string text;
  OutputView view;
};

// Run in a program of its own at each scale by the test below.
TEST_F(OutputMeasureTest, DISABLED_ClicksAtEveryColumnTypeThere) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QFont output = OutputFont();
  QFont proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  proportional.setKerning(false);
  const std::string mixed =
      "0 Author: \xE6\x97\xA5 Ren\xC3\xA9"
      "e\xCC\x81 \t" +
      LongLine();
  for (const double points : {8.0, 9.5, 11.0}) {
    output.setPointSizeF(points);
    proportional.setPointSizeF(points);
    EXPECT_EQ(Misplaced(output, LongLine()), 0) << points;
    EXPECT_EQ(Misplaced(output, mixed.substr(0, 120)), 0) << points;
    EXPECT_EQ(Misplaced(proportional, LongLine().substr(0, 120)), 0) << points;
  }
}

TEST(OutputMeasureScales, ClicksAtEveryColumnAtEachScale) {
  for (const char* scale : {"1", "1.25", "2"}) {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=OutputMeasureTest.DISABLED_ClicksAtEveryColumnTypeThere")});
    ASSERT_TRUE(run.waitForFinished(-1));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << "at scale " << scale << ":\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << scale;
  }
}

// A theme may offer a proportional font as its fixed one: the output box
// takes a monospace family instead, and keeps a fixed-pitch one offered.
TEST(OutputFontTest, FallsBackToAMonospaceFamily) {
  const QFont offered[] = {QFont(QStringLiteral("DejaVu Sans")),
                           QFont(QStringLiteral("DejaVu Serif")),
                           QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                           QFontDatabase::systemFont(QFontDatabase::FixedFont)};
  for (const QFont& font : offered) {
    const QFont chosen = MonospaceFont(font);
    EXPECT_TRUE(QFontInfo(chosen).fixedPitch()) << font.family().toStdString();
    EXPECT_FALSE(chosen.kerning());
    if (QFontInfo(font).fixedPitch()) {
      EXPECT_EQ(QFontInfo(chosen).family(), QFontInfo(font).family());
    }
  }
  EXPECT_TRUE(QFontInfo(OutputFont()).fixedPitch());
}

}  // namespace
}  // namespace quillon::gui
