// Edits of the output text reach the preview files together once the
// waiting edits are in, never lost; the origin marker files are written
// beside them when missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "form_fixture.h"
#include "held_idle_tasks.h"
#include "preview/temp_files.h"
#include "primitives/origin_markers.h"
#include "shell/startup.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

using QueuedServices = HeldIdleTasks<ScriptedServices>;

class PreviewWriteTest : public ::testing::Test {
 protected:
  PreviewWriteTest() {
    WireWindowEvents(form);
    services.previewFolder = folder.Path();
    services.settingsFolder = folder.Path();
    form.PreviewFilesEnabled = true;
    InitialiseGeneration(form);
    OkButton_Click(form);
  }
  void Type(const std::string& text) { form.RichTextBox.SetText(text); }
  std::string TempFile() { return FileText(folder / "QLtemp.dat"); }

  TempFolder folder;
  QueuedServices services;
  Form1 form{services};
};

TEST_F(PreviewWriteTest, QuickEditsAreWrittenOnceAsTheLatestText) {
  const std::string generated = TempFile();
  Type("0 one");
  Type("0 one two");
  Type("0 one two three");
  EXPECT_EQ(TempFile(), generated);  // nothing yet: more edits may be waiting
  EXPECT_EQ(services.idle.size(), 1u);
  services.RunIdleTasks();
  EXPECT_EQ(TempFile(), "0 one two three\r\n");
  Type("0 four");
  services.RunIdleTasks();
  EXPECT_EQ(TempFile(), "0 four\r\n");
}

TEST_F(PreviewWriteTest, TheEndWritesAnEditStillWaiting) {
  // Without a run the preview files stay at the end: the last edit is there.
  form.RenderButton.Enabled = false;
  Type("0 last words");
  Form_Unload(form);
  EXPECT_EQ(TempFile(), "0 last words\r\n");
  services.RunIdleTasks();  // the waiting task finds nothing left to do
  EXPECT_EQ(TempFile(), "0 last words\r\n");
}

TEST_F(PreviewWriteTest, ARunTakesInAWaitingEdit) {
  Type("0 typed");
  const std::string text = (OkButton_Click(form), form.RichTextBox.Text());
  services.RunIdleTasks();
  EXPECT_EQ(TempFile(), text + "\r\n");
}

TEST_F(PreviewWriteTest, MarkerFilesAreWrittenWhenMissingAndLeftOtherwise) {
  EXPECT_EQ(FileText(folder / "zerobase.dat"), kZeroBaseText);
  EXPECT_EQ(FileText(folder / "point.dat"), kPointText);
  WriteText(folder / "point.dat", "0 my own point\r\n");
  std::filesystem::remove(folder / "zerobase.dat");
  OkButton_Click(form);
  EXPECT_EQ(FileText(folder / "zerobase.dat"), kZeroBaseText);
  EXPECT_EQ(FileText(folder / "point.dat"), "0 my own point\r\n");
}

}  // namespace
}  // namespace quillon::testing
