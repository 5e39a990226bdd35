// The window: it follows rewrites of the file it shows and keeps the camera.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "picture_support.h"
#include "temp_folder.h"
#include "viewer/viewer_window.h"

namespace quillon::viewer {
namespace {

using namespace testing;
using quillon::testing::TempFolder;

// How long a signal may take to come: long enough that only a fault explains
// its absence, however loaded the machine.
constexpr int kLongWaitMs = 30000;

std::string Recoloured(std::string text, const std::string& colour) {
  for (size_t at = text.find("\n3 16 "); at != std::string::npos; at = text.find("\n3 16 ", at + 1))
    text.replace(at + 3, 2, colour);
  return text;
}

QColor Centre(ViewerWindow& window) {
  const QImage frame = window.View().grabFramebuffer();
  return frame.pixelColor(frame.width() / 2, frame.height() / 2);
}

class WindowReload : public ::testing::TestWithParam<bool> {};

TEST_P(WindowReload, RewriteChangesThePictureAndKeepsTheCamera) {
  const bool byRename = GetParam();
  TempFolder folder;
  const std::string path = folder / "disc.dat";
  Generate({"--type", "disc", "--segments", "4-4"}, path);
  const std::string text = quillon::testing::FileText(path);

  ViewerWindow window(path, std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Top);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(Yellowish(Centre(window)));
  window.View().ViewCamera().Zoom(1);
  const QMatrix4x4 view = window.View().ViewCamera().View();

  QSignalSpy reloaded(&window, &ViewerWindow::Reloaded);
  if (byRename) {
    std::ofstream(folder / "disc.tmp", std::ios::binary) << Recoloured(text, "1");  // blue
    std::filesystem::rename(folder / "disc.tmp", path);
  } else {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << Recoloured(text, "1");
  }
  ASSERT_TRUE(reloaded.wait(kLongWaitMs));
  const QColor after = Centre(window);
  EXPECT_TRUE(after.blue() > after.red() + 40) << after.name().toStdString();
  EXPECT_EQ(window.View().ViewCamera().View(), view);

  // And once more: a file replaced by a rename is still watched.
  reloaded.clear();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << Recoloured(text, "4");  // red
  ASSERT_TRUE(reloaded.wait(kLongWaitMs));
  EXPECT_TRUE(Reddish(Centre(window)));
}

INSTANTIATE_TEST_SUITE_P(Writes, WindowReload, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByRename" : "InPlace"; });

TEST(Window, StatusBarListsWhatCouldNotBeDrawn) {
  TempFolder folder;
  Generate({"--type", "cylinder", "--segments", "3-4"}, folder / "cyli.dat");
  std::ofstream(folder / "m.dat") << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 cyli.dat\n"
                                     "1 16 0 0 0 1 0 0 0 1 0 0 0 1 gone.dat\n"
                                     "3 16 0 -2 0 1 -2 0 0 -2 1\nnonsense\n";
  ViewerWindow window(folder / "m.dat",
                      std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Iso);
  EXPECT_EQ(window.StatusText().toStdString(),
            "13 faces, 0 lines, 13 conditional lines; 8 errors, 0 warnings; unresolved: gone.dat; "
            "not understood: line 4; first error: m.dat: no 0 Name: line");

  // The whole window as a user sees it, to be looked at.
  window.resize(800, 600);
  QSignalSpy drawn(&window.View(), &ViewWidget::Drawn);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(!drawn.isEmpty() || drawn.wait(kLongWaitMs));
  std::filesystem::create_directories(QUILLON_SCREENSHOT_DIR);
  EXPECT_TRUE(window.grab().save(QString(QUILLON_SCREENSHOT_DIR) + "/view-window.png"));
}

}  // namespace
}  // namespace quillon::viewer

namespace quillon::viewer {
namespace {

using namespace testing;
using quillon::testing::TempFolder;

ldraw::Bounds Box(float x, float size) { return {{x, 0, 0}, {x + size, size, size}, false}; }

struct FramingCase {
  const char* name;
  ldraw::Bounds after;
  bool refits;
};

TEST(Framing, ReloadKeepsTheCameraWhileTheModelStaysAboutWhereItWas) {
  Camera camera;
  camera.Fit(Box(0, 10));
  const FramingCase cases[] = {
      {"the same", Box(0, 10), false},          {"moved a little", Box(1, 10), false},
      {"larger, in view", Box(0, 11), false},   {"moved by half its size", Box(5, 10), true},
      {"out of the view", Box(40, 10), true},   {"three times the size", Box(0, 30), true},
      {"a third of the size", Box(0, 3), true}, {"nothing drawn", ldraw::Bounds{}, false},
  };
  for (const FramingCase& c : cases)
    EXPECT_EQ(RefitsAfterReload(camera, Box(0, 10), c.after, 400, 300), c.refits) << c.name;
}

TEST(Window, ReloadAfterOkOnAnotherPrimitiveFitsTheView) {
  TempFolder folder;
  const std::string path = folder / "preview.dat";
  Generate({"--type", "torus", "--segments", "4-4", "--major", "4", "--torus-kind", "tube"}, path);
  ViewerWindow window(path, std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Iso);
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy reloaded(&window, &ViewerWindow::Reloaded);
  // OK on a 1-4 ring: a quarter of the size, off to one side.
  Generate({"--type", "ring", "--segments", "1-4"}, folder / "ring.dat");
  std::filesystem::rename(folder / "ring.dat", path);
  ASSERT_TRUE(reloaded.wait(kLongWaitMs));
  const ViewWidget& view = window.View();
  Camera fitted = const_cast<ViewWidget&>(view).ViewCamera();
  fitted.Fit(view.SceneBounds(), view.width(), view.height());
  EXPECT_EQ(const_cast<ViewWidget&>(view).ViewCamera().View(), fitted.View());
}

TEST(Window, ProblemsPanelListsTheFindingsAndMarksTheChosenOne) {
  TempFolder folder;
  // A face on a line: a degenerate triangle, and a reference to nothing.
  std::ofstream(folder / "m.dat") << "0 BFC CERTIFY CCW\n"
                                     "4 16 -1 0 -1 1 0 -1 1 0 1 -1 0 1\n"
                                     "3 16 0 0 0 1 0 0 2 0 0\n"
                                     "1 16 0 0 0 1 0 0 0 1 0 0 0 1 gone.dat\n";
  ViewerWindow window(folder / "m.dat",
                      std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Top);
  ProblemsPanel& problems = window.Problems();
  ASSERT_GE(problems.Count(), 2);
  window.resize(1000, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy drawn(&window.View(), &ViewWidget::Drawn);
  // The degenerate triangle's finding, on line 3.
  int chosen = -1;
  for (int i = 0; i < problems.Count(); ++i) {
    problems.Choose(i);
    const auto* list = problems.findChild<QTreeWidget*>();
    if (list->topLevelItem(i)->text(2) == "3") chosen = i;
  }
  ASSERT_GE(chosen, 0);
  problems.Choose(chosen);
  ASSERT_TRUE(drawn.wait(kLongWaitMs));
  // The mark runs along the triangle, from the middle of the view to its right.
  const QImage frame = window.View().grabFramebuffer();
  int marked = 0;
  for (int x = frame.width() / 2; x < frame.width(); ++x) {
    const QColor c = frame.pixelColor(x, frame.height() / 2);
    marked += c.red() > 200 && c.blue() > 150 && c.green() < 100;
  }
  EXPECT_GT(marked, 10);
  std::filesystem::create_directories(QUILLON_SCREENSHOT_DIR);
  EXPECT_TRUE(window.grab().save(QString(QUILLON_SCREENSHOT_DIR) + "/view-problems.png"));
}

}  // namespace
}  // namespace quillon::viewer
