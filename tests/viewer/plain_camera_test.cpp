// The camera over the plain math of the Windows viewer against the same
// camera over Qt's: every view, fit, turn, move and zoom gives the same
// matrices but for float rounding, so both viewers draw the same picture.
#include <gtest/gtest.h>

#include <functional>

#include "viewer/camera.h"
#include "viewing/plain_camera.h"

namespace quillon::viewer {
namespace {

// One move, held once for each camera type, so that the loop in the test can give both cameras the
// same move and compare them straight after it.
struct Step {
  const char* name;
  std::function<void(Camera&)> qt;
  std::function<void(PlainCamera&)> plain;
};

// The call is pasted into both lambdas, so the two cameras cannot be given different arguments.
// Commas inside the call's own parentheses do not split the macro's arguments.
#define QUILLON_BOTH(name, call)                                    \
  Step {                                                            \
    name, [](Camera& c) { c.call; }, [](PlainCamera& c) { c.call; } \
  }

// The tolerance grows with the largest entry of Qt's matrix: if that is 500, entries may differ by
// 0.01. Entries are compared by storage index, so both matrices must be stored in the same order,
// which for QMatrix4x4 is column by column.
void ExpectNear(const QMatrix4x4& qt, const render::Mat4& plain, const std::string& what) {
  float largest = 0;
  for (int i = 0; i < 16; ++i) largest = std::max(largest, std::abs(qt.constData()[i]));
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(qt.constData()[i], plain.m[i], largest * 2e-5f) << what << ", entry " << i;
}

// The box is off the origin, with its centre at (5, -2, 1), so a fit that looked at the origin
// instead would show up.
constexpr ldraw::Bounds box{{-20, -8, -10}, {30, 4, 12}, false};

TEST(PlainCamera, MatchesTheQtCameraThroughEveryMove) {
  // The order matters: each step starts from the camera the steps before it left, so rounding adds
  // up along the list.
  const std::vector<Step> steps = {
      QUILLON_BOTH("fit", Fit(box, 800, 600)),
      QUILLON_BOTH("fit tall", Fit(box, 200, 320)),
      QUILLON_BOTH("orbit", Orbit(37, -12)),
      QUILLON_BOTH("pan", Pan(-15, 9, 600)),
      QUILLON_BOTH("zoom in off centre", Zoom(3, 0.4f, -0.2f, 800, 600)),
      QUILLON_BOTH("zoom out", Zoom(-5)),
      QUILLON_BOTH("scale", SetModelScale(0.5f)),
      QUILLON_BOTH("orbit far", Orbit(-400, 250)),
  };
  for (ViewPreset view : {ViewPreset::Iso, ViewPreset::Top, ViewPreset::Bottom, ViewPreset::Front,
                          ViewPreset::Back, ViewPreset::Left, ViewPreset::Right}) {
    // New cameras for each view keep the rounding of one run out of the next.
    Camera qt;
    PlainCamera plain;
    qt.SetView(view);
    plain.SetView(view);
    std::string done = "view " + std::to_string(static_cast<int>(view));
    for (const Step& step : steps) {
      step.qt(qt);
      step.plain(plain);
      done += std::string(", ") + step.name;
      ExpectNear(qt.View(), plain.View().Plain(), done + ": view");
      ExpectNear(qt.Projection(800, 600), plain.Projection(800, 600).Plain(),
                 done + ": projection");
      EXPECT_EQ(qt.Shows(box, 800, 600), plain.Shows(box, 800, 600)) << done;
    }
  }
}

TEST(PlainCamera, AnEmptyModelIsLookedAtFromWhereTheQtCameraLooks) {
  Camera qt;
  PlainCamera plain;
  qt.Fit({});
  plain.Fit({});
  ExpectNear(qt.View(), plain.View().Plain(), "empty");
  EXPECT_TRUE(plain.Shows({}, 10, 10));
}

}  // namespace
}  // namespace quillon::viewer
