/*
 * Checks the two preview files of a window: one holds the text with any origin markers after it,
 * the other includes the first at a zoom factor. Runs, edits of a visible text box and the origin
 * option write both, while the zoom bar writes only the second. In the first fixture this happens
 * within the call. BackgroundPreviewFilesTest gives the form a PreviewWriter, and there
 * FinishPreviewWrites has to come before files or messages are checked. The last fixture runs the
 * form with a decimal comma.
 */
#include "preview/temp_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "form_fixture.h"
#include "preview/preview_writer.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

class PreviewFilesTest : public FormTest {
 protected:
  // The text of a quarter, "0.25" or "0,25", carries the decimal symbol the form is to work with.
  explicit PreviewFilesTest(std::string quarter = "0.25") : FormTest(std::move(quarter)) {
    services.previewFolder = folder.Path();
    form.PreviewFilesEnabled = true;
  }

  std::string TempFile() { return FileText(folder / "QLtemp.dat"); }
  std::string ZoomFile() { return FileText(folder / "QLtempZ.dat"); }

  // The factor stands on the diagonal of the include's matrix, so the scaling is equal in all
  // three directions. It is passed as text because its decimal symbol is part of what is checked.
  static std::string ZoomText(const char* factor) {
    const std::string f = factor;
    return "0 time-stamp: 2026-12-22 10:11:12\r\n0 Author: Quillon\r\n1 16  0 0 0  " + f +
           " 0 0  0 " + f + " 0  0 0 " + f + "  QLtemp.dat\r\n0\r\n\r\n";
  }

  TempFolder folder;
};

TEST_F(PreviewFilesTest, ARunWritesTheTextAndTheZoomFileAndShowsTheirPaths) {
  const std::string text = Generate();
  EXPECT_EQ(TempFile(), text + "\r\n");
  // 64 is the factor of the zoom bar's start position, the same as for the value 4 below.
  EXPECT_EQ(ZoomFile(), ZoomText("64"));
  EXPECT_EQ(form.TempFile1TextBox.Text(), folder / "QLtemp.dat");
  EXPECT_EQ(form.TempFile2TextBox.Text(), folder / "QLtempZ.dat");
}

// The number goes into both names and also into the include line. Otherwise the second window's
// zoom file would show the first window's text.
TEST_F(PreviewFilesTest, ALaterWindowWritesFilesOfItsOwn) {
  services.previewNumber = 2;
  WriteText(folder / "QLtemp.dat", "the first window's");
  const std::string text = Generate();
  EXPECT_EQ(FileText(folder / "QLtemp-2.dat"), text + "\r\n");
  EXPECT_EQ(FileText(folder / "QLtempZ-2.dat"),
            "0 time-stamp: 2026-12-22 10:11:12\r\n0 Author: Quillon\r\n"
            "1 16  0 0 0  64 0 0  0 64 0  0 0 64  QLtemp-2.dat\r\n0\r\n\r\n");
  EXPECT_EQ(TempFile(), "the first window's");
  EXPECT_FALSE(Exists(folder / "QLtempZ.dat"));
  EXPECT_EQ(form.TempFile2TextBox.Text(), folder / "QLtempZ-2.dat");
}

TEST_F(PreviewFilesTest, TheZoomBarScalesTheIncludeAndRewritesOnlyTheZoomFile) {
  Generate();
  // Each step of the bar halves the size, with 1 at the value 10: the factor is 2 to the power of
  // 10 - value. So 4 gives 2^6 = 64, 11 gives 0.5 and 20 gives 2^-10 = 0.0009765625.
  const struct {
    int value;
    const char* factor;
  } cases[] = {{1, "512"}, {10, "1"}, {4, "64"}, {11, "0.5"}, {20, "0.0009765625"}};
  for (const auto& c : cases) {
    // Written anew for each value, so a rewrite of the text file by any of them would show.
    WriteText(folder / "QLtemp.dat", "untouched");
    form.Render_Vscroll.SetValue(c.value);
    EXPECT_EQ(ZoomFile(), ZoomText(c.factor)) << c.value;
    EXPECT_EQ(TempFile(), "untouched");
  }
}

TEST_F(PreviewFilesTest, OriginMarkersFollowTheType) {
  form.OptionsMenuDisplayOrigin.Press();
  form.ComboType.Select(kRing);
  const std::string ring = Generate();
  EXPECT_EQ(TempFile(), ring + "\r\n1 16  0 0 0  2.25 0 0  0 2.25 0  0 0 2.25  zerobase.dat\r\n");

  form.ComboType.Select(kDisc);
  const std::string disc = Generate();
  // The disc's marker is half the ring's, 1.125 against 2.25. The file is written afresh, so
  // nothing of the ring's marker is left.
  EXPECT_EQ(TempFile(),
            disc + "\r\n1 16  0 0 0  1.125 0 0  0 1.125 0  0 0 1.125  zerobase.dat\r\n");
}

TEST_F(PreviewFilesTest, ATorusGetsItsCirclesOriginAndTubeCentre) {
  form.OptionsMenuDisplayOrigin.Press();
  form.ComboType.Select(kTorus);  // major 2, tube 1: size 0.5
  const std::string text = Generate();
  // The torus size 0.5 shows in each marker but the first: the tube's circle has radius 0.5 around
  // x = 1, the origin is 1.125 x (1 + 0.5) = 1.6875, and the point at the tube's centre has half
  // the tube's size, 0.25.
  EXPECT_EQ(TempFile(), text + "\r\n" +
                            Lines({"1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat",
                                   "1 12  1 0 0  0.5 0 0  0 0 0.5  0 1 0  4-4edge.dat", "",
                                   "1 16  0 0 0  1.6875 0 0  0 1.6875 0  0 0 1.6875  zerobase.dat",
                                   "1 12  1 0 0  0.25 0 0  0 0.25 0  0 0 0.25  point.dat"}));
}

TEST_F(PreviewFilesTest, TogglingTheOriginRewritesBothFilesAtOnce) {
  const std::string text = Generate();
  // Removed so that its return shows the option alone writes it, without a new run.
  std::filesystem::remove(folder / "QLtempZ.dat");
  form.OptionsMenuDisplayOrigin.Press();
  EXPECT_EQ(TempFile(),
            text + "\r\n1 16  0 0 0  1.125 0 0  0 1.125 0  0 0 1.125  zerobase.dat\r\n");
  EXPECT_TRUE(Exists(folder / "QLtempZ.dat"));
}

TEST_F(PreviewFilesTest, OnlyAVisibleBoxRewritesTheFilesOnAChange) {
  Generate();
  form.RichTextBox.SetText("0 edited\r\n");
  EXPECT_EQ(TempFile(), "0 edited\r\n\r\n");

  form.RichTextBox.Visible = false;
  form.RichTextBox.SetText("0 while hidden\r\n");
  EXPECT_EQ(TempFile(), "0 edited\r\n\r\n");
}

// No run has taken place, so there is no text to preview. Neither the option nor the zoom bar may
// replace the files, and the path box keeps the text it was designed with.
TEST_F(PreviewFilesTest, AnEmptyTextLeavesBothFilesAsTheyWere) {
  WriteText(folder / "QLtemp.dat", "a");
  WriteText(folder / "QLtempZ.dat", "b");
  form.OptionsMenuDisplayOrigin.Press();
  form.Render_Vscroll.SetValue(7);
  EXPECT_EQ(TempFile(), "a");
  EXPECT_EQ(ZoomFile(), "b");
  EXPECT_EQ(form.TempFile1TextBox.Text(), "TempFile1TextBox");
}

// The text file is written first, and its failure ends the attempt, so there is one message and
// not two. The zoom bar goes straight to the second file, which is why the later message names the
// other function.
TEST_F(PreviewFilesTest, AFolderThatCannotBeWrittenShowsTheMessageOnce) {
  services.previewFolder = folder / "missing";
  Generate();
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in WriteTempFile Function"});
  EXPECT_EQ(form.TempFile2TextBox.Text(), "TempFile2TextBox");  // the zoom file was not tried
  services.messages.clear();
  form.Render_Vscroll.SetValue(5);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in WriteTempFile2 Function"});
}

// The write fails at the link and is reported like any other failed write; the file it points to
// keeps its content.
TEST_F(PreviewFilesTest, APlantedLinkIsNotFollowed) {
  const std::string victim = folder / "victim.txt";
  WriteText(victim, "keep me");
  ASSERT_EQ(::symlink(victim.c_str(), (folder / "QLtemp.dat").c_str()), 0);
  Generate();
  EXPECT_EQ(FileText(victim), "keep me");
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in WriteTempFile Function"});
}

// In the window, an edit hands its files to a writer in the background; what
// they hold once it is done is what an edit writes at once.
class BackgroundPreviewFilesTest : public PreviewFilesTest {
 protected:
  BackgroundPreviewFilesTest() { form.PreviewWrites = std::make_shared<PreviewWriter>(); }
};

TEST_F(BackgroundPreviewFilesTest, AnEditsFilesAreWrittenAsAtOnce) {
  Generate();
  form.OptionsMenuDisplayOrigin.Press();
  form.Render_Vscroll.SetValue(10);
  for (const char* edit : {"0 first\r\n", "0 second\r\n", "0 last\r\n"})
    form.RichTextBox.SetText(edit);
  // Until this returns the writer may still be at work, and the files could hold an earlier edit
  // or none.
  FinishPreviewWrites(form);
  EXPECT_EQ(TempFile(),
            "0 last\r\n\r\n1 16  0 0 0  1.125 0 0  0 1.125 0  0 0 1.125  zerobase.dat\r\n");
  EXPECT_EQ(ZoomFile(), ZoomText("1"));
  EXPECT_EQ(services.messages, std::vector<std::string>{});
}

// Edits that come while a big text's files are under way give those up.
TEST_F(BackgroundPreviewFilesTest, EditsOfABigTextOneAfterAnotherLeaveTheLastInTheFiles) {
  Generate();
  // Sixteen parts make the writing long enough for the next edits to arrive during it.
  const std::string big(16 * kPreviewPart, 'x');
  form.RichTextBox.SetText(big);
  // The first, middle and last characters change, so a file put together from an old and a new
  // text would differ from the expected one.
  for (size_t at : {size_t{0}, big.size() / 2, big.size() - 1})
    form.RichTextBox.Replace(at, 1, "y");
  FinishPreviewWrites(form);
  std::string expected = big;
  for (size_t at : {size_t{0}, big.size() / 2, big.size() - 1}) expected[at] = 'y';
  EXPECT_EQ(TempFile(), expected + "\r\n");
  EXPECT_EQ(ZoomFile(), ZoomText("64"));
}

// The background failure is kept until the window waits, shown then, and not shown again by a
// second wait.
TEST_F(BackgroundPreviewFilesTest, AFailedWriteShowsItsMessageWhenTheWindowNextWaits) {
  Generate();
  services.previewFolder = folder / "missing";
  form.RichTextBox.SetText("0 edited\r\n");
  FinishPreviewWrites(form);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Error in WriteTempFile Function"});
  FinishPreviewWrites(form);
  EXPECT_EQ(services.messages.size(), 1u);
}

class CommaPreviewFilesTest : public PreviewFilesTest {
 protected:
  CommaPreviewFilesTest() : PreviewFilesTest("0,25") {}
};

TEST_F(CommaPreviewFilesTest, MarkersCarryThePointInACommaLocale) {
  form.OptionsMenuDisplayOrigin.Press();
  form.ComboType.Select(kRing);
  const std::string text = Generate();
  EXPECT_EQ(TempFile(), text + "\r\n1 16  0 0 0  2.25 0 0  0 2.25 0  0 0 2.25  zerobase.dat\r\n");
  // The value 11 gives a fraction; a whole factor would read the same with a point or a comma.
  form.Render_Vscroll.SetValue(11);
  EXPECT_EQ(ZoomFile(), ZoomText("0,5"));  // the zoom factor keeps the locale's form
}

}  // namespace
}  // namespace quillon::testing
