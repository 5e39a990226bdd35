// The viewer's chosen finding selects its line in the output box: the
// viewer replaces the chosen-line file beside the preview, the window
// follows it.
#include <QFile>

#include "controls/text_search.h"
#include "settings/viewer_place.h"
#include "shell/chosen_line.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using ChosenLineTest = WindowTest;

// As the viewer writes it: whole, by a rename.
void WriteChoice(const QString& path, const QByteArray& text) {
  QFile part(path + ".part");
  ASSERT_TRUE(part.open(QIODevice::WriteOnly));
  part.write(text);
  part.close();
  ASSERT_EQ(std::rename((path + ".part").toLocal8Bit().constData(), path.toLocal8Bit().constData()),
            0);
}

TEST_F(ChosenLineTest, TheViewersChoiceSelectsItsLineEachTime) {
  Choose(c().ComboType, 1);
  Click(c().OkButton);
  const std::string text = Output();
  const QString path = QString::fromStdString(ChosenLineFilePath(form));
  EXPECT_EQ(path, previewFolder.filePath(".QLtemp.dat.line"));
  const auto line = [&](size_t n) {
    const size_t start = LineStart(text, n);
    return text.substr(start, text.find("\r\n", start) - start);
  };
  for (size_t n : {9u, 2u, 9u}) {
    WriteChoice(path, QByteArray::number(static_cast<qulonglong>(n)) + "\n");
    ASSERT_TRUE(Eventually([&] {
      const OutputView* box = c().RichTextBox;
      return text.substr(box->SelectionStart(), box->SelectionEnd() - box->SelectionStart()) ==
             line(n);
    })) << n;
    form.RichTextBox.SelStart = 0;  // moved away before the same line comes again
    form.RichTextBox.SelLength = 0;
  }
  Screenshot("output_line_chosen_in_viewer");
  // A line the text does not have changes nothing.
  form.RichTextBox.SelStart = 5;
  EXPECT_FALSE(SelectOutputLine(form, LineCount(text) + 5));
  EXPECT_FALSE(SelectOutputLine(form, 0));
  EXPECT_EQ(form.RichTextBox.SelStart, 5);
}

TEST(ChosenLine, SelectsAWholeLineOfTheTextOrNothing) {
  const std::pair<std::string, size_t> channel[] = {{"12\n", 12}, {"3\r\n", 3}, {"x\n", 0},
                                                    {"4", 0},     {"", 0},      {"5\nx", 0}};
  for (const auto& [text, line] : channel) EXPECT_EQ(ChosenLineIn(text), line) << text;
  EXPECT_EQ(ChosenLinePath("/tmp/pv/QLtemp-2.dat"), "/tmp/pv/.QLtemp-2.dat.line");
}

}  // namespace
}  // namespace quillon::gui::testing
