// The viewer command with real programs: small scripts that stand in for a
// viewer, started and closed through the window's commands.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>

#include "eventually.h"
#include "preview/launching.h"
#include "real_services.h"
#include "shell/run_command.h"
#include "shell/window_events.h"
#include "temp_folder.h"
#include "window/form1.h"

namespace quillon::testing {
namespace {

// Runs the commands against real processes. The constructor presses OK with preview files enabled,
// so every test starts from a generated file.
class RealViewerTest : public ::testing::Test {
 protected:
  RealViewerTest() : services(folder.Path()), form(services) {
    WireWindowEvents(form);
    InitialiseGeneration(form);
    form.PreviewFilesEnabled = true;
    OkButton_Click(form);
  }

  void SetUp() override {
    // Skipping belongs in SetUp, where it keeps the test body from running; in the constructor it
    // would not.
    if (!HasPosixShell()) GTEST_SKIP() << "the stand-in viewers are shell scripts";
  }

  // A script that records its arguments one a line, then runs `rest`.
  std::string Script(const std::string& name, const std::string& rest) {
    const std::string path = folder / name;
    // The quoted "$@" keeps an argument with blanks in it on one line. The file is written anew at
    // each start, so it shows the latest start only.
    WriteText(path, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + (folder / "args") +
                        "\"\n" + rest + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }

  // Whether the process still runs (a zombie waiting to be collected has ended).
  static bool Alive(int32_t id) {
    // The first three fields are the id, the name and the state. Once the process is gone the file
    // cannot be opened, the reads fail and the answer is false. The name must hold no blank, or
    // the third word would not be the state.
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string pid, name, state;
    return stat >> pid >> name >> state && state != "Z";
  }

  // The order matters: the services are built from the folder's path and the window from the
  // services, and they are destroyed the other way round.
  TempFolder folder;
  FolderServices services;
  Form1 form;
};

TEST_F(RealViewerTest, TheViewerGetsTheZoomFileAndIsClosedByARightClick) {
  // With exec, sleep takes over the shell's process, so the id kept by the window is that of the
  // program to be closed and no child is left behind.
  form.RenderPath.SetText(Script("viewer", "exec sleep 30") + " -Poll");
  RenderButton_Click(form);
  const int32_t id = form.State.ViewerProcessId;
  ASSERT_NE(id, 0);
  ASSERT_TRUE(Eventually([&] { return FileText(folder / "args") != ""; }));
  EXPECT_EQ(FileText(folder / "args"), "-Poll\n" + (folder / "QLtempZ.dat") + "\n");

  RenderButton_MouseUp(form, 2);
  EXPECT_EQ(form.State.ViewerProcessId, 0);
  // The id is cleared at once, but the process may take a moment to end, hence the wait.
  EXPECT_TRUE(Eventually([&] { return !Alive(id); }));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(RealViewerTest, AViewerThatEndedByItselfIsReplacedSilently) {
  form.RenderPath.SetText(Script("viewer", "exit 0"));
  RenderButton_Click(form);
  const int32_t first = form.State.ViewerProcessId;
  // The second click must come after the first viewer has ended, or it would test closing a
  // running one.
  ASSERT_TRUE(Eventually([&] { return !Alive(first); }));
  RenderButton_Click(form);
  EXPECT_NE(form.State.ViewerProcessId, first);
  // A failed start could leave 0, which also differs from the first id, so both checks are needed.
  EXPECT_NE(form.State.ViewerProcessId, 0);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(RealViewerTest, AMissingViewerGivesTheMessage) {
  form.RenderPath.SetText(folder / "no-such-viewer");
  RenderButton_Click(form);
  EXPECT_EQ(services.messages, std::vector<std::string>{
                                   "Render program not found, check settings in the options menu"});
  EXPECT_EQ(form.State.ViewerProcessId, 0);
}

}  // namespace
}  // namespace quillon::testing
