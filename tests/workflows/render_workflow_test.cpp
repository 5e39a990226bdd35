// Render from the window's logic to a running quillon-view, over real files
// and programs: the first start picks the viewer installed beside the
// program, the preview folder gets the origin markers, Render starts the
// viewer on a preview that resolves whole, quick edits reach the preview as
// the latest text, and a setting that names a viewer stays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>

#include "eventually.h"
#include "gen_runner.h"
#include "held_idle_tasks.h"
#include "preview/launching.h"
#include "preview/temp_files.h"
#include "real_services.h"
#include "shell/run_command.h"
#include "shell/startup.h"
#include "shell/window_events.h"
#include "temp_folder.h"
#include "window/form1.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Real folders and programs; the settings in a folder of the test's, and an
// event loop held by the test (idle tasks wait until it runs them).
class WorkflowServices : public HeldIdleTasks<FolderServices> {
 public:
  WorkflowServices(std::string program, std::string settings)
      : HeldIdleTasks(std::move(program)), settings_(std::move(settings)) {}
  std::string SettingsFolder() override { return settings_; }

 private:
  std::string settings_;
};

bool Alive(int32_t id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string pid, name, state;
  return stat >> pid >> name >> state && state != "Z";
}

// Whether process `id` watches the file at `path`: /proc lists each inotify
// watch with its inode in hex.
bool Watches(int32_t id, const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return false;
  char hex[24];
  const std::string inode =
      "ino:" + std::string(hex, std::to_chars(hex, hex + sizeof hex, file.st_ino, 16).ptr) + " ";
  std::error_code error;
  for (fs::directory_iterator entry("/proc/" + std::to_string(id) + "/fdinfo", error), end;
       !error && entry != end; entry.increment(error)) {
    std::ifstream info(entry->path());
    for (std::string line; std::getline(info, line);)
      if (line.starts_with("inotify ") && line.find(inode) != std::string::npos) return true;
  }
  return false;
}

class RenderWorkflow : public ::testing::Test {
 protected:
  // The program's folder has a blank in its name, as installs may have;
  // quillon-view stands in it beside the program.
  RenderWorkflow() : program(root / "my tools"), settings(root / "settings") {
    fs::create_directories(program);
    fs::create_directories(settings);
    fs::create_symlink(QUILLON_VIEW_PATH, program + "/quillon-view");
  }

  Form1& Start() {
    services = std::make_unique<WorkflowServices>(program, settings);
    form = std::make_unique<Form1>(*services);
    WireWindowEvents(*form);
    form->PreviewFilesEnabled = true;
    Form_Load(*form);
    return *form;
  }

  std::string Preview(const std::string& name) { return FileText(program + "/" + name); }

  TempFolder root;
  std::string program, settings;
  std::unique_ptr<WorkflowServices> services;
  std::unique_ptr<Form1> form;
};

TEST_F(RenderWorkflow, TheViewerBesideTheProgramShowsThePreviewAndItsEdits) {
  Form1& f = Start();
  EXPECT_EQ(f.RenderPath.Text(), "\"" + program + "/quillon-view\"");

  f.ComboType.Select(1);  // Ring
  ASSERT_TRUE(OkButton_Click(f));
  for (const char* name : {"QLtemp.dat", "QLtempZ.dat", "zerobase.dat", "point.dat"})
    EXPECT_TRUE(Exists(program + "/" + name)) << name;
  // What the viewer is started on resolves whole without a library.
  const GenResult check = RunProgram(QUILLON_VIEW_PATH, {program + "/QLtempZ.dat", "--check"});
  EXPECT_TRUE(ReadWhole(check.out)) << check.out;

  RenderButton_Click(f);
  const int32_t viewer = f.State.ViewerProcessId;
  ASSERT_NE(viewer, 0);
  // The viewer watches what it has read, the preview through the zoom file,
  // before it shows its window; one that could not read them would end.
  EXPECT_TRUE(
      Eventually([&] { return Watches(viewer, program + "/QLtemp.dat") || !Alive(viewer); }));
  EXPECT_TRUE(Alive(viewer));
  EXPECT_TRUE(services->messages.empty());

  // Quick edits: one write, of the latest text, once the waiting edits are in.
  const std::string generated = Preview("QLtemp.dat");
  for (const char* text :
       {"0 a", "0 a\r\n2 24 0 0 0 1 0 0", "0 a\r\n2 24 0 0 0 1 0 0\r\n2 24 0 0 0 0 1 0"})
    f.RichTextBox.SetText(text);
  EXPECT_EQ(Preview("QLtemp.dat"), generated);
  services->RunIdleTasks();
  EXPECT_EQ(Preview("QLtemp.dat"), "0 a\r\n2 24 0 0 0 1 0 0\r\n2 24 0 0 0 0 1 0\r\n");
  const GenResult edited = RunProgram(QUILLON_VIEW_PATH, {program + "/QLtempZ.dat", "--check"});
  EXPECT_NE(edited.out.find("lines 2"), std::string::npos) << edited.out;
  EXPECT_TRUE(Alive(viewer));

  // The exit closes the viewer and removes the previews; the markers stay
  // for any viewer. (That a waiting edit is written first: preview tests.)
  Form_Unload(f);
  EXPECT_TRUE(Eventually([&] { return !Alive(viewer); }));
  EXPECT_FALSE(Exists(program + "/QLtemp.dat"));
  EXPECT_TRUE(Exists(program + "/zerobase.dat"));
}

TEST_F(RenderWorkflow, ASettingThatNamesAViewerStays) {
  WriteText(settings + "/LDRAW.INI", "[Quillon]\nRenderPath=ldview -Poll\n");
  Form1& f = Start();
  EXPECT_EQ(f.RenderPath.Text(), "ldview -Poll");
  Form_Unload(f);
  EXPECT_NE(FileText(settings + "/LDRAW.INI").find("RenderPath=ldview -Poll\n"), std::string::npos);
}

}  // namespace
}  // namespace quillon::testing
