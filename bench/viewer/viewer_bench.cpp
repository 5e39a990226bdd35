// The viewer's speed: reading the largest torus (360 divisions, 4-4 Tube,
// major 4, tube 1: 36.7 MB) into a mesh, with the heap peak next to the
// file size; one frame of it and of a 1-4 ring at 800 x 600; a window's
// reload after its file is rewritten, from the write to the new picture.
// Run under Xvfb for the frames and the reload.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../bench_checks.h"
#include "../heap_counter.h"
#include "drawn_picture.h"
#include "ldraw/model.h"
#include "viewer/offscreen_view.h"
#include "viewer/viewer_window.h"

namespace {

using namespace quillon;
using namespace quillon::viewer;

QTemporaryDir* folder = nullptr;

// Writes a primitive with quillon-gen (once) and returns its path.
std::string Primitive(const std::string& name, const std::string& args) {
  const std::string path = folder->filePath(QString::fromStdString(name)).toStdString();
  if (!std::ifstream(path)) {
    const std::string command = std::string(QUILLON_GEN_PATH) + " " + args + " -o " + path;
    if (std::system(command.c_str()) != 0) std::abort();
  }
  return path;
}

std::string Torus() {
  return Primitive("torus.dat",
                   "--type torus --divisions 360 --segments 4-4 --torus-kind tube --major 4");
}
std::string Ring(const std::string& segments) {
  return Primitive("ring" + segments + ".dat", "--type ring --size 2 --segments " + segments);
}

std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_ReadTorusMesh(benchmark::State& state) {
  const std::string path = Torus();
  const double bytes = static_cast<double>(Text(path).size());
  const long long before = ResetHeapPeak();
  for (auto _ : state) {
    ldraw::Resolver resolver;
    std::string error;
    std::optional<ldraw::Model> model =
        ldraw::ReadModel(path, resolver, ldraw::ColourTable(), error);
    if (!RequireWork(state, model && !model->mesh.triangles.empty(), "the torus made no mesh"))
      break;
    benchmark::DoNotOptimize(model->mesh.triangles.data());
  }
  state.counters["file_bytes"] = bytes;
  state.counters["peak_heap_bytes"] = static_cast<double>(HeapPeak() - before);
  state.counters["peak_per_file_byte"] = static_cast<double>(HeapPeak() - before) / bytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadTorusMesh)->Unit(benchmark::kMillisecond);

void Frame(benchmark::State& state, const std::string& path, int samples = kDefaultSamples,
           const RenderOptions& drawing = {}) {
  ldraw::Resolver resolver;
  std::string error;
  ldraw::ModelOptions options;
  options.pieces = true;
  const std::optional<ldraw::Model> model =
      ldraw::ReadModel(path, resolver, ldraw::ColourTable(), error, options);
  OffscreenView view(samples);
  QString glError;
  if (!model || !view.Start(glError)) {
    state.SkipWithError("no model or no OpenGL");
    return;
  }
  view.Upload(model->scene);
  Camera camera;
  camera.Fit(ldraw::SceneBounds(model->scene));
  view.Draw(camera, {}, 800, 600);  // the first frame also sets the framebuffer up
  for (auto _ : state) {
    camera.Orbit(1, 0);
    view.Draw(camera, drawing, 800, 600);
  }
  state.counters["triangles"] = static_cast<double>(ldraw::SceneTriangles(model->scene));
  RequireWork(state, DrewSomething(view, camera, drawing), "the frame drew nothing");
}

// The largest torus read as the viewer reads it (pieces, prepared for
// drawing), then handed to the renderer: the upload is the work of the
// first frame after a reload.
std::optional<ldraw::Model> TorusPieces() {
  ldraw::Resolver resolver;
  std::string error;
  ldraw::ModelOptions options;
  options.pieces = true;
  return ldraw::ReadModel(Torus(), resolver, ldraw::ColourTable(), error, options);
}

void BM_ReadTorusPieces(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<ldraw::Model> model = TorusPieces();
    if (!RequireWork(state, model && !model->scene.pieces.empty(), "the torus made no pieces"))
      break;
    benchmark::DoNotOptimize(model->scene.pieces.data());
  }
}
BENCHMARK(BM_ReadTorusPieces)->Unit(benchmark::kMillisecond);

void BM_UploadTorus(benchmark::State& state) {
  const std::optional<ldraw::Model> model = TorusPieces();
  OffscreenView view;
  QString glError;
  if (!model || !view.Start(glError)) {
    state.SkipWithError("no model or no OpenGL");
    return;
  }
  for (auto _ : state) view.Upload(model->scene);
  Camera camera;
  camera.Fit(ldraw::SceneBounds(model->scene));
  RequireWork(state, DrewSomething(view, camera, {}), "the uploaded torus drew nothing");
}
BENCHMARK(BM_UploadTorus)->Unit(benchmark::kMillisecond);

void BM_FrameTorus(benchmark::State& state) { Frame(state, Torus()); }
BENCHMARK(BM_FrameTorus)->Unit(benchmark::kMillisecond);

// As the viewer drew before smooth shading: no multisampling, flat, lines
// one pixel wide.
void BM_FrameTorusPlain(benchmark::State& state) {
  RenderOptions plain;
  plain.smooth = false;
  plain.lineWidth = 1;
  Frame(state, Torus(), 0, plain);
}
BENCHMARK(BM_FrameTorusPlain)->Unit(benchmark::kMillisecond);

void BM_FrameRing(benchmark::State& state) { Frame(state, Ring("1-4")); }
BENCHMARK(BM_FrameRing)->Unit(benchmark::kMillisecond);

// A 16-division ring rewritten in place: the time from the write to the end
// of the frame that shows it.
void BM_ReloadRing16(benchmark::State& state) {
  const std::string path = Ring("4-4");
  const std::string text = Text(path);
  ViewerWindow window(path, std::make_unique<ModelSource>(std::vector<std::string>{}, nullptr), {},
                      ViewPreset::Iso);
  window.resize(800, 600);
  window.show();
  bool reloaded = false, drawn = false;
  QObject::connect(&window, &ViewerWindow::Reloaded, [&] { reloaded = true; });
  QObject::connect(&window.View(), &ViewWidget::Drawn, [&] { drawn = reloaded; });
  auto settle = [] {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
  };
  settle();
  for (auto _ : state) {
    reloaded = drawn = false;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    QElapsedTimer limit;
    limit.start();
    while (!drawn && limit.elapsed() < 2000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    state.PauseTiming();
    const bool shown = drawn;
    settle();  // let a second look at a just-changed file pass
    state.ResumeTiming();
    if (!RequireWork(state, shown, "the rewrite was not drawn")) break;
  }
}
BENCHMARK(BM_ReloadRing16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QSurfaceFormat::setDefaultFormat(ViewerSurfaceFormat());
  QApplication app(argc, argv);
  QTemporaryDir dir;
  folder = &dir;
  return quillon::RunBenchmarks(argc, argv);
}
