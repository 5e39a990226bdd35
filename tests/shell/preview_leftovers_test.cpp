// What windows leave in the preview folder: nothing once they end, and what a
// killed one left goes at the next start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "real_services.h"
#include "scoped_environment.h"
#include "shell/run_command.h"
#include "shell/startup.h"
#include "shell/window_events.h"
#include "temp_folder.h"
#include "window/form1.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

// Checks on real temporary folders which preview files and lock files outlive a window. The tests
// build FolderServices, hand it to a Form1, wire the events and then run Form_Load and Form_Unload
// around their checks. The constructor points QUILLON_CONFIG_DIR at a temporary folder before any
// of this, so the settings found there are the test's own.
class PreviewLeftoversTest : public ::testing::Test {
 protected:
  PreviewLeftoversTest() { env.Set("QUILLON_CONFIG_DIR", settings.Path().c_str()); }

  TempFolder settings, program;
  // Declared last and so destroyed first, before the folders whose paths it has put into the
  // environment.
  ScopedEnvironment env;
};

TEST_F(PreviewLeftoversTest, TheFreshPrivateFolderGoesAtExitWithItsMarkerFiles) {
  TempFolder run, temporary;
  env.Set("XDG_RUNTIME_DIR", run.Path().c_str());
  env.Set("TMPDIR", temporary.Path().c_str());
  // A link stands at the private folder's name, so the preview folder must be made under TMPDIR
  // instead, as the parent_path check asserts.
  fs::create_symlink(program.Path(), run / "quillon");  // no private folder to trust
  {
    FolderServices services(temporary / "no-such-program-folder");
    Form1 form(services);
    WireWindowEvents(form);
    form.PreviewFilesEnabled = true;
    Form_Load(form);
    OkButton_Click(form);
    const std::string fresh = services.PreviewFolder();
    ASSERT_EQ(fs::path(fresh).parent_path(), temporary.Path());
    ASSERT_TRUE(Exists(fresh + "/zerobase.dat"));
    Form_Unload(form);
  }
  EXPECT_TRUE(fs::is_empty(temporary.Path()));
}

TEST_F(PreviewLeftoversTest, AKilledWindowsPreviewFilesGoAtTheNextStart) {
  FolderServices living(program.Path());
  ASSERT_EQ(living.PreviewNumber(), 1);
  WriteText(program / "QLtemp.dat", "the living window's");
  WriteText(program / "QLtempZ.dat", "the living window's");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // living holds number 1, so this one gets 2 and its file names carry -2. On another number
    // nothing is written and the parent's Exists check fails. SIGKILL skips the destructors, which
    // leaves the files and the lock behind.
    FolderServices killed(program.Path());
    if (killed.PreviewNumber() == 2) {
      WriteText(program / "QLtemp-2.dat", "the killed window's");
      WriteText(program / "QLtempZ-2.dat", "the killed window's");
      WriteText(program / ".QLtemp-2.dat.part", "a write it did not finish");
    }
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(Exists(program / "QLtemp-2.dat"));
  ASSERT_TRUE(Exists(program / ".quillon-preview-2.lock"));

  // living still holds number 1, so this start must clear the -2 files, leave the unnumbered ones
  // and take the freed 2.
  FolderServices services(program.Path());
  Form1 form(services);
  WireWindowEvents(form);
  form.PreviewFilesEnabled = true;
  Form_Load(form);
  EXPECT_FALSE(Exists(program / "QLtemp-2.dat"));
  EXPECT_FALSE(Exists(program / "QLtempZ-2.dat"));
  EXPECT_FALSE(Exists(program / ".QLtemp-2.dat.part"));
  EXPECT_FALSE(Exists(program / ".quillon-preview-2.lock"));
  EXPECT_EQ(FileText(program / "QLtemp.dat"), "the living window's");
  EXPECT_EQ(FileText(program / "QLtempZ.dat"), "the living window's");
  EXPECT_EQ(services.PreviewNumber(), 2);
  Form_Unload(form);
}

}  // namespace
}  // namespace quillon::testing
