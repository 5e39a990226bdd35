// Finding one's way in the viewer: fits with small margins, the wheel
// zooming towards the cursor, the keys, the zoom bar's scale without a refit,
// a finding zoomed to with its corners numbered, File > Open and its recent
// files.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "picture_support.h"
#include "settings/viewer_place.h"
#include "temp_folder.h"
#include "viewer/viewer_window.h"

namespace quillon::viewer {
namespace {

using quillon::testing::TempFolder;
using quillon::testing::WriteText;
using testing::Generate;

// Upper limit in milliseconds for waits on a signal. QSignalSpy::wait returns as soon as the
// signal comes, so a passing run does not spend this time.
constexpr int kLongWaitMs = 30000;

// Takes a point through the camera's matrices by hand, so the tests can compare places in pixels.
// Needs a point whose w is not zero.
QPointF OnScreen(const Camera& camera, QVector3D p, int width, int height) {
  // The matrices apply from right to left: the view first, then the projection for this size of
  // window.
  const QVector4D c = camera.Projection(width, height) * camera.View() * QVector4D(p, 1);
  // Dividing by w gives -1 to 1 across the view, which is stretched to pixels. At 800 x 600, 0 and
  // 0 become (400, 300). The y is turned over because clip space grows upwards and the screen
  // downwards: 1 becomes 0, the top row.
  return {(c.x() / c.w() + 1) / 2 * width, (1 - c.y() / c.w()) / 2 * height};
}

// The smallest rectangle that holds the points.
QRectF Around(const std::vector<QPointF>& points) {
  // Starting from the first point rather than from zero keeps the origin out of the rectangle. The
  // list must not be empty.
  double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
  for (const QPointF& p : points) {
    left = std::min(left, p.x()), right = std::max(right, p.x());
    top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The box's corners on screen: left, top, right, bottom.
QRectF Extent(const Camera& camera, const ldraw::Bounds& b, int width, int height) {
  std::vector<QPointF> corners;
  // The three low bits of i choose max or min for x, y and z: i = 5 takes max x, min y, max z. All
  // eight are projected, since perspective and a turned view can make any of them the outermost.
  for (int i = 0; i < 8; ++i)
    corners.push_back(OnScreen(
        camera, {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z},
        width, height));
  return Around(corners);
}

TEST(Navigation, AFitLeavesSmallMargins) {
  struct Case {
    const char* name;
    ldraw::Bounds bounds;
    ViewPreset view;
    int width, height;
  };
  const Case cases[] = {
      {"a flat disc from above", {{-1, 0, -1}, {1, 0, 1}, false}, ViewPreset::Top, 800, 600},
      {"a flat disc from above, tall view",
       {{-1, 0, -1}, {1, 0, 1}, false},
       ViewPreset::Top,
       400,
       700},
      {"a long bar from the front",
       {{-10, -1, -1}, {10, 1, 1}, false},
       ViewPreset::Front,
       800,
       600},
      {"a cube, iso", {{0, 0, 0}, {5, 5, 5}, false}, ViewPreset::Iso, 800, 600},
      {"off the origin, iso", {{100, -20, 30}, {104, -10, 33}, false}, ViewPreset::Iso, 640, 480},
  };
  for (const Case& c : cases) {
    Camera camera;
    camera.SetView(c.view);
    camera.Fit(c.bounds, c.width, c.height);
    const QRectF e = Extent(camera, c.bounds, c.width, c.height);
    // Inside the view, and filling it one way but for a margin of 5 to 10%
    // on each side.
    EXPECT_TRUE(QRectF(0, 0, c.width, c.height).adjusted(-0.5, -0.5, 0.5, 0.5).contains(e))
        << c.name;
    // Only the tighter direction has to be filled. The long bar is ten times as wide as it is
    // high, so its width decides and its height stays far below the limit.
    const double filled = std::max(e.width() / c.width, e.height() / c.height);
    EXPECT_GT(filled, 0.8) << c.name;
    EXPECT_LE(filled, 0.951) << c.name;
    // About centred (perspective draws the nearer side larger).
    EXPECT_NEAR(e.center().x(), c.width / 2.0, c.width * 0.03) << c.name;
    EXPECT_NEAR(e.center().y(), c.height / 2.0, c.height * 0.03) << c.name;
  }
}

TEST(Navigation, TheWheelZoomsTowardsTheCursor) {
  Camera camera;
  const ldraw::Bounds box{{-5, -5, -5}, {5, 5, 5}, false};
  camera.Fit(box, 800, 600);
  // The point of the target's plane under the cursor stays under it.
  for (const QPointF cursor : {QPointF(400, 300), QPointF(700, 100), QPointF(50, 550)}) {
    // A copy for each cursor, so every zoom starts from the same fitted camera and not from the
    // one before.
    Camera zoomed = camera;
    // The way back from pixels to -1 to 1, with 400 and 300 as half the view's size. The cursor
    // (700, 100) gives x = 0.75 and y = 0.67.
    const float x = static_cast<float>(cursor.x() / 400 - 1),
                y = static_cast<float>(1 - cursor.y() / 300);
    const QMatrix4x4 inverse = (camera.Projection(800, 600) * camera.View()).inverted();
    // The box is centred on the origin, so the origin's depth is that of the plane through the
    // target. Unprojecting the cursor at that depth gives the point of the plane under it; another
    // depth would give a point that drifts during the zoom.
    const QVector3D onPlane = inverse.map(
        QVector3D(x, y, (camera.Projection(800, 600) * camera.View()).map(QVector3D(0, 0, 0)).z()));
    zoomed.Zoom(2, x, y, 800, 600);
    const QPointF after = OnScreen(zoomed, onPlane, 800, 600);
    EXPECT_NEAR(after.x(), cursor.x(), 0.5);
    EXPECT_NEAR(after.y(), cursor.y(), 0.5);
    // Without this, a zoom that did nothing would pass, as the point would then stay under the
    // cursor too.
    EXPECT_GT(Extent(zoomed, box, 800, 600).width(), Extent(camera, box, 800, 600).width() * 1.3);
  }
}

TEST(Navigation, TheModelScaleChangesThePictureNotTheCamera) {
  Camera camera;
  // The box's centre is (2, -1, 1), off the origin, so a scale about the origin also shifts it.
  const ldraw::Bounds box{{1, -2, 0}, {3, 0, 2}, false};
  camera.Fit(box, 800, 600);
  const QRectF before = Extent(camera, box, 800, 600);
  camera.SetModelScale(0.5f);
  // The same unscaled box is measured, so the change can come only from the camera's matrices.
  const QRectF smaller = Extent(camera, box, 800, 600);
  EXPECT_LT(smaller.width(), before.width() * 0.7);
  // The smaller picture, not fitted again, must still lie within the view.
  EXPECT_TRUE(camera.Shows(box, 800, 600));
  // A fit at the new scale gives the picture of the fit at the old one.
  camera.Fit(box, 800, 600);
  const QRectF refitted = Extent(camera, box, 800, 600);
  EXPECT_NEAR(refitted.left(), before.left(), 0.5);
  EXPECT_NEAR(refitted.bottom(), before.bottom(), 0.5);
}

// A window on a 4-4 disc from above, shown.
class NavigationWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Generate({"--type", "disc", "--segments", "4-4"}, folder / "disc.dat");
    window = std::make_unique<ViewerWindow>(
        folder / "disc.dat", std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr),
        RenderOptions{}, ViewPreset::Top);
    // A fixed size before showing, because the fit and the projection both depend on the view's
    // width and height.
    window->resize(900, 600);
    window->show();
    // A fatal failure in SetUp keeps the test's body from running on a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  ViewWidget& View() { return window->View(); }
  // Projection and view together, so a key's effect shows whichever of the two it changes.
  QMatrix4x4 Matrix() {
    return View().ViewCamera().Projection(View().width(), View().height()) *
           View().ViewCamera().View();
  }

  // Members are destroyed in reverse order, so the folder outlives the window opened on a file in
  // it.
  TempFolder folder;
  std::unique_ptr<ViewerWindow> window;
};

TEST_F(NavigationWindow, KeysTurnZoomAndMoveAndHomeFits) {
  const QMatrix4x4 fitted = Matrix();
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"left", Qt::Key_Left, Qt::NoModifier},
      {"right", Qt::Key_Right, Qt::NoModifier},
      {"up", Qt::Key_Up, Qt::NoModifier},
      {"down", Qt::Key_Down, Qt::NoModifier},
      {"shift left", Qt::Key_Left, Qt::ShiftModifier},
      {"shift up", Qt::Key_Up, Qt::ShiftModifier},
      {"plus", Qt::Key_Plus, Qt::NoModifier},
      {"minus", Qt::Key_Minus, Qt::NoModifier},
  };
  // Holds the fitted matrix and that of each key so far. Every new key must differ from them all,
  // so two keys with the same effect fail, as does a key without any.
  std::vector<QMatrix4x4> seen{fitted};
  for (const Case& c : cases) {
    QTest::keyClick(&View(), c.key, c.modifiers);
    const QMatrix4x4 moved = Matrix();
    for (const QMatrix4x4& m : seen) EXPECT_NE(moved, m) << c.name;
    seen.push_back(moved);
    // Home fits from the direction the view has now.
    Camera refitted = View().ViewCamera();
    // The expected result is worked out on a copy, from the direction the key left.
    refitted.Fit(View().SceneBounds(), View().width(), View().height());
    QTest::keyClick(&View(), Qt::Key_Home);
    EXPECT_TRUE(qFuzzyCompare(View().ViewCamera().View(), refitted.View())) << c.name;
    // Moving and zooming keep the direction, so Home must lead back to the very first fit. The
    // plain arrows turn the view, and a fit from the new direction gives another matrix.
    if (c.modifiers == Qt::ShiftModifier || c.key == Qt::Key_Plus || c.key == Qt::Key_Minus) {
      EXPECT_TRUE(qFuzzyCompare(Matrix(), fitted)) << c.name;
    }
    // Undoes the turn of a plain arrow, so the next key starts from above again.
    View().SetView(ViewPreset::Top);
  }
  // Plus brings the disc closer, minus takes it away.
  const ldraw::Bounds disc = View().SceneBounds();
  const double width = Extent(View().ViewCamera(), disc, View().width(), View().height()).width();
  QTest::keyClick(&View(), Qt::Key_Plus);
  EXPECT_GT(Extent(View().ViewCamera(), disc, View().width(), View().height()).width(),
            width * 1.1);
}

TEST_F(NavigationWindow, FileOpenShowsTheFileFittedAndKeepsItFirstInTheRecentFiles) {
  Generate({"--type", "ring", "--segments", "1-4", "--size", "5"}, folder / "ring.dat");
  window->Open(folder / "ring.dat");
  EXPECT_EQ(window->windowTitle().toStdString(), "ring.dat - quillon-view");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(window->StatusText().toStdString().rfind("4 faces", 0), 0u)
      << window->StatusText().toStdString();
  Camera fitted = View().ViewCamera();
  fitted.Fit(View().SceneBounds(), View().width(), View().height());
  // Compared exactly: the same fit of the same bounds from the same direction gives the same
  // floats.
  EXPECT_EQ(View().ViewCamera().View(), fitted.View());
  window->Open(folder / "disc.dat");
  // The ring is opened a second time, so it must move ahead of the disc instead of being listed
  // twice.
  window->Open(folder / "ring.dat");
  const std::vector<std::string> recent = RecentViewerFiles();
  // The list may hold further files, so only its first two places are checked.
  ASSERT_GE(recent.size(), 2u);
  EXPECT_EQ(recent[0], folder / "ring.dat");
  EXPECT_EQ(recent[1], folder / "disc.dat");
  EXPECT_EQ(std::count(recent.begin(), recent.end(), folder / "ring.dat"), 1);
}

// Quillon's preview of a whole ring of size 3 whose second quad (line 9)
// has two corners swapped, a bow-tie, placed `scale` times its size.
void WritePreview(const TempFolder& folder, const char* scale) {
  Generate({"--type", "ring", "--segments", "4-4", "--size", "3"}, folder / "ring.dat");
  std::string text = quillon::testing::FileText(folder / "ring.dat");
  const std::string quad = "4 16 2.7717 0 1.1481 3.6956 0 1.5308 2.8284 0 2.8284 2.1213 0 2.1213";
  // A replace at npos would throw. The assertion returns from this helper only; the calling test
  // goes on, already marked as failed.
  ASSERT_NE(text.find(quad), std::string::npos);
  text.replace(text.find(quad), quad.size(),
               "4 16 2.7717 0 1.1481 2.8284 0 2.8284 3.6956 0 1.5308 2.1213 0 2.1213");
  // The part goes first, so it is in place when the file that refers to it is written.
  WriteText(folder / "QLtemp.dat", text);
  // The scale fills the diagonal of the reference's matrix: "2" gives 2 0 0 0 2 0 0 0 2, twice the
  // size along each axis.
  WriteText(folder / "QLtempZ.dat", std::string("0 Author: Quillon\r\n1 16  0 0 0  ") + scale +
                                        " 0 0  0 " + scale + " 0  0 0 " + scale +
                                        "  QLtemp.dat\r\n");
}

TEST(NavigationPreview, ChoosingAFindingZoomsToItWithItsCornersNumbered) {
  TempFolder folder;
  WritePreview(folder, "2");
  ViewerWindow window(folder / "QLtempZ.dat",
                      std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Top);
  window.resize(1000, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_NE(window.StatusText().toStdString().find("; first error: QLtemp.dat:"), std::string::npos)
      << window.StatusText().toStdString();
  auto* list = window.Problems().findChild<QTreeWidget*>();
  // Stays -1 if no row has that name; the assertion below then stops the test before it is used as
  // an index.
  int bowtie = -1;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == "bowtie-quad") bowtie = i;
  ASSERT_GE(bowtie, 0);
  EXPECT_EQ(list->topLevelItem(bowtie)->text(2), "9");
  // Each message is shown whole: its row is as tall as its wrapped text.
  window.resizeDocks({&window.Problems()}, {330}, Qt::Horizontal);  // a narrow panel
  // The new width arrives through the event loop. The rows are measured only once the message
  // column is under 150 pixels, where long messages must wrap.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->header()->sectionSize(3) < 150; }, 30000));
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    const QRect row = list->visualRect(list->model()->index(i, 3));
    // Measures the wrapped text in a width a little under the cell's, with a height limit too
    // large to matter.
    const QRect text = list->fontMetrics().boundingRect(QRect(0, 0, row.width() - 6, 1 << 20),
                                                        Qt::TextWordWrap, item->text(3));
    EXPECT_GE(row.height(), text.height()) << item->text(3).toStdString();
  }
  ViewWidget& view = window.View();
  // The bow-tie's corners as its line gives them.
  const QVector3D quad[] = {
      {2.7717f, 0, 1.1481f}, {2.8284f, 0, 2.8284f}, {3.6956f, 0, 1.5308f}, {2.1213f, 0, 2.1213f}};
  // Taken before the finding is chosen, as the measure of how much the zoom enlarges the quad.
  std::vector<QPointF> unzoomed;
  for (const QVector3D& p : quad)
    unzoomed.push_back(OnScreen(view.ViewCamera(), p, view.width(), view.height()));

  // wait counts only signals that come while it waits, so the drawing has to happen in the event
  // loop, after Choose has returned.
  QSignalSpy drawn(&view, &ViewWidget::Drawn);
  window.Problems().Choose(bowtie);
  // Quillon hears which line of its output box to select.
  EXPECT_EQ(quillon::testing::FileText(folder / ".QLtemp.dat.line"), "9\n");
  ASSERT_TRUE(drawn.wait(kLongWaitMs));
  const std::vector<QPointF> corners = view.NumberedCorners();
  // Also guards the indexing of quad below, which has four entries.
  ASSERT_EQ(corners.size(), 4u);
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_TRUE(QRectF(0, 0, view.width(), view.height()).contains(corners[i]));
    const QPointF at = OnScreen(view.ViewCamera(), quad[i], view.width(), view.height());
    EXPECT_NEAR(corners[i].x(), at.x(), 0.5) << i;
    EXPECT_NEAR(corners[i].y(), at.y(), 0.5) << i;
  }
  // Zoomed in: the quad takes most of the view, more than it did.
  const QRectF around = Around(corners);
  EXPECT_GT(std::max(around.width() / view.width(), around.height() / view.height()), 0.5);
  EXPECT_GT(around.width(), Around(unzoomed).width() * 2);
  // Each number is drawn beside its corner: the dark disc's colour there.
  const QImage frame = view.grabFramebuffer();
  // The grabbed image is in device pixels and the corners are in logical ones, hence the factor.
  const qreal ratio = frame.devicePixelRatio();
  for (const QPointF& c : corners) {
    // The side follows the height of the default font, so the sampled spot moves with the
    // machine's font.
    const int side = QFontMetrics(QFont()).height() + 4;
    // Samples near the left edge of the number's disc, about halfway up. For a corner at (100,
    // 100) and a side of 20 that is (106, 88), or (212, 176) at a ratio of 2.
    const QColor disc = frame.pixelColor(
        QPointF((c.x() + 4 + 2) * ratio, (c.y() - 4 - side + 2 + side / 2.0) * ratio).toPoint());
    EXPECT_LT(disc.green(), 60) << disc.name().toStdString();
  }
  // The view moved away; Enter on the chosen finding zooms to it again.
  const QMatrix4x4 zoomed = view.ViewCamera().View();
  QTest::keyClick(&view, Qt::Key_Home);
  // Makes sure Home really left the finding; otherwise the comparison after Enter would prove
  // nothing.
  EXPECT_NE(view.ViewCamera().View(), zoomed);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  // Exact equality: the zoom must depend on the finding alone, not on where the view was before.
  EXPECT_EQ(view.ViewCamera().View(), zoomed);
  // Saving does not create folders, and this call accepts one that already exists.
  std::filesystem::create_directories(QUILLON_SCREENSHOT_DIR);
  EXPECT_TRUE(window.grab().save(QString(QUILLON_SCREENSHOT_DIR) + "/view-finding-zoomed.png"));
}

TEST(NavigationPreview, TheZoomBarScalesThePictureWithoutARefit) {
  TempFolder folder;
  WritePreview(folder, "2");
  ViewerWindow window(folder / "QLtempZ.dat",
                      std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Top);
  window.resize(900, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ViewWidget& view = window.View();
  // Kept from before the reload and used for both measurements, so only the camera can change the
  // result.
  const ldraw::Bounds ring = view.SceneBounds();
  const QRectF before = Extent(view.ViewCamera(), ring, view.width(), view.height());
  // Listens before the files are rewritten, and the reload must come from the window noticing
  // them, as nothing here asks for it.
  QSignalSpy reloaded(&window, &ViewerWindow::Reloaded);
  WritePreview(folder, "1");  // a step of the zoom bar: half the size
  ASSERT_TRUE(reloaded.wait(kLongWaitMs));
  EXPECT_EQ(view.ViewCamera().ModelScale(), 1.0f);
  const QRectF after = Extent(view.ViewCamera(), ring, view.width(), view.height());
  // Perspective keeps the width from halving exactly, so a tenth of the old width is allowed: 400
  // pixels may become 160 to 240.
  EXPECT_NEAR(after.width(), before.width() / 2, before.width() * 0.1);
}

}  // namespace
}  // namespace quillon::viewer
