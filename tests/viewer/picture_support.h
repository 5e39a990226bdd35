// Making primitives with quillon-gen and looking at pixels of pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "gen_runner.h"
#include "ldraw/model.h"
#include "viewer/offscreen_view.h"
#include "viewing/model_source.h"

namespace quillon::viewer::testing {

// Writes the primitive of the quillon-gen arguments to `path`.
inline void Generate(const std::vector<std::string>& args, const std::string& path) {
  std::vector<std::string> all = args;
  all.insert(all.end(), {"-o", path});
  const auto r = quillon::testing::RunGen(all);
  ASSERT_EQ(r.status, 0) << r.err;
}

// The file's drawing, as the viewer reads it: pieces placed many times.
inline ldraw::Scene MeshOf(const std::string& path) {
  ModelSource source({}, nullptr);
  std::string error;
  std::optional<ldraw::Model> model = source.Read(path, error);
  EXPECT_TRUE(model) << error;
  return model ? std::move(model->scene) : ldraw::Scene{};
}

// Renders `scene` from `view` at 200 x 200.
inline QImage Picture(const ldraw::Scene& scene, ViewPreset view, const RenderOptions& options = {},
                      int samples = kDefaultSamples) {
  OffscreenView offscreen(samples);
  QString error;
  EXPECT_TRUE(offscreen.Start(error)) << error.toStdString();
  offscreen.Upload(scene);
  Camera camera;
  camera.SetView(view);
  camera.Fit(ldraw::SceneBounds(scene));
  return offscreen.Picture(camera, options, 200, 200);
}

inline bool Near(QColor a, QColor b, int tolerance = 8) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QColor Background() {
  return QColor::fromRgbF(kBackground[0], kBackground[1], kBackground[2]);
}

// Lit faces keep their hue: which channel leads.
inline bool Greenish(QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }
inline bool Reddish(QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
inline bool Yellowish(QColor c) { return c.red() > c.blue() + 80 && c.green() > c.blue() + 60; }

}  // namespace quillon::viewer::testing
