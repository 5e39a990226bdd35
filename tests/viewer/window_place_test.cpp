// Where the viewer's window opens and that its place is kept however it
// closes: its own Quit, Quillon closing it, a termination signal.
#include "viewer/window_place.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>

#include "eventually.h"
#include "settings/viewer_place.h"
#include "temp_folder.h"

namespace quillon::viewer {
namespace {

using quillon::testing::TempFolder;

const QRect kScreen(0, 0, 1920, 1080);

TEST(ViewerWindowPlace, WithinTheAvailableArea) {
  struct Case {
    const char* name;
    QRect inner, within;
  };
  const Case cases[] = {
      {"fits", {100, 100, 800, 600}, {100, 100, 800, 600}},
      {"too large at scale 2",
       {0, 0, 2200, 1400},
       {0, 0, 1920 - kFrameAllowanceX, 1080 - kFrameAllowanceY}},
      {"off the right and bottom",
       {1500, 900, 800, 600},
       {1920 - kFrameAllowanceX - 800, 1080 - kFrameAllowanceY - 600, 800, 600}},
      {"off the left and top", {-300, -50, 800, 600}, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithinArea(c.inner, kScreen), c.within) << c.name;
  // A second screen's area is its own.
  EXPECT_EQ(WithinArea({1800, 10, 800, 600}, {1920, 0, 1280, 1024}), QRect(1920, 10, 800, 600));
}

TEST(ViewerWindowPlace, BesideQuillonsFrame) {
  struct Case {
    const char* name;
    QRect frame;
    QRect beside;
  };
  const QSize size(1100, 700);
  const Case cases[] = {
      {"room on the right", {0, 50, 600, 500}, {600 + kGapBeside, 50, 1100, 700}},
      {"room on the left only",
       {1300, 80, 600, 500},
       {1300 - kGapBeside - 1100 - kFrameAllowanceX, 80, 1100, 700}},
      {"room on neither side", {500, 0, 900, 500}, {1920 - 1100 - kFrameAllowanceX, 0, 1100, 700}},
      {"low on the screen",
       {0, 900, 600, 100},
       {600 + kGapBeside, 1080 - kFrameAllowanceY - 700, 1100, 700}},
  };
  for (const Case& c : cases) EXPECT_EQ(BesideFrame(c.frame, size, kScreen), c.beside) << c.name;
  // On the second screen, where the window is.
  EXPECT_EQ(BesideFrame({1920, 0, 200, 300}, size, {1920, 0, 1920, 1080}).left(),
            1920 + 200 + kGapBeside);
}

// quillon-view on a file, as Quillon starts it: Quillon's frame in the
// environment, the settings in `settings`.
pid_t StartViewer(const std::string& file, const std::string& settings, const char* frame) {
  const pid_t id = fork();
  if (id == 0) {
    setenv("QUILLON_CONFIG_DIR", settings.c_str(), 1);
    setenv(kWindowFrameVariable, frame, 1);
    execl(QUILLON_VIEW_PATH, QUILLON_VIEW_PATH, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return id;
}

std::string Stored(const std::string& settings) {
  std::ifstream ini(settings + "/LDRAW.INI");
  for (std::string line; std::getline(ini, line);)
    if (line.starts_with("ViewerPlace=")) return line.substr(12, line.find_last_not_of("\r") - 11);
  return {};
}

TEST(ViewerWindowPlace, ATerminationSignalKeepsThePlaceBesideQuillon) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    TempFolder folder;
    std::ofstream(folder / "m.dat") << "2 24 0 0 0 10 0 0\n";
    const pid_t viewer = StartViewer(folder / "m.dat", folder.Path(), "10,20,100,400");
    ASSERT_GT(viewer, 0);
    EXPECT_TRUE(Stored(folder.Path()).empty());
    // Once the viewer hears the signal (its handler is set when the window
    // is made), the signal closes it.
    ASSERT_TRUE(quillon::testing::Eventually([&] {
      std::ifstream status("/proc/" + std::to_string(viewer) + "/status");
      std::string text((std::istreambuf_iterator<char>(status)), {});
      return text.find("SigCgt:") != std::string::npos &&
             std::stoull(text.substr(text.find("SigCgt:") + 7), nullptr, 16) &
                 (1ull << (signal - 1));
    }));
    ASSERT_EQ(kill(viewer, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(viewer, &status, 0), viewer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal;
    const std::string place = Stored(folder.Path());
    // To the right of the frame, level with its top (the screen is 1280
    // pixels wide: the window of 1100 has room there).
    EXPECT_EQ(place.substr(0, place.find(',', place.find(',') + 1)),
              std::to_string(110 + kGapBeside) + ",20")
        << signal << ": " << place;
  }
}

}  // namespace
}  // namespace quillon::viewer
