// A model of many copies of one part: a 6 x 6 plate of about 5,000 faces
// (its top, 36 studs of 48-division cylinders, discs and edge circles, 16
// tubes below), placed 100 or 5,000 times in seven colours. Measured: the
// picture with -o at 800 x 600 as a whole process (its time and peak
// memory), reading the model into pieces, and one frame at 800 x 600.
// Run under Xvfb; `taskset -c 0,1` for two cores.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../bench_checks.h"
#include "../heap_counter.h"
#include "drawn_picture.h"
#include "ldraw/model.h"
#include "viewer/offscreen_view.h"

namespace {

using namespace quillon;
using namespace quillon::viewer;

QTemporaryDir* copiesFolder = nullptr;

std::string PathOf(const std::string& name) {
  return copiesFolder->filePath(QString::fromStdString(name)).toStdString();
}

void Gen(const std::string& args, const std::string& name) {
  if (std::ifstream(PathOf(name))) return;
  const std::string command = std::string(QUILLON_GEN_PATH) + " " + args + " --no-reduce -o " +
                              PathOf(name) + " >/dev/null";
  if (std::system(command.c_str()) != 0) std::abort();
}

void Quad(std::ostream& out, const double (&p)[4][3]) {
  out << "4 16";
  for (const auto& c : p) out << ' ' << c[0] << ' ' << c[1] << ' ' << c[2];
  out << '\n';
}

// The plate: 120 x 8 x 120 LDU, studs on top (-Y), tubes below.
void WritePlate() {
  Gen("--type cylinder --divisions 48 --segments 48", "48cyli.dat");
  Gen("--type disc --divisions 48 --segments 48", "48disc.dat");
  Gen("--type circle --divisions 48 --segments 48", "48edge.dat");
  std::ofstream out(PathOf("plate.dat"));
  out << "0 Plate 6 x 6 with tubes\n0 BFC CERTIFY CCW\n";
  const double a = -60, b = 60, top = 0, bottom = 8;
  Quad(out, {{a, top, a}, {b, top, a}, {b, top, b}, {a, top, b}});
  Quad(out, {{a, bottom, b}, {b, bottom, b}, {b, bottom, a}, {a, bottom, a}});
  Quad(out, {{a, top, a}, {a, bottom, a}, {b, bottom, a}, {b, top, a}});
  Quad(out, {{b, top, b}, {b, bottom, b}, {a, bottom, b}, {a, top, b}});
  Quad(out, {{a, top, b}, {a, bottom, b}, {a, bottom, a}, {a, top, a}});
  Quad(out, {{b, top, a}, {b, bottom, a}, {b, bottom, b}, {b, top, b}});
  for (double y : {top, bottom})
    for (double x : {a, b})
      out << "2 24 " << x << ' ' << y << ' ' << a << ' ' << x << ' ' << y << ' ' << b << '\n';
  for (double i = 0; i < 6; ++i)
    for (double j = 0; j < 6; ++j) {
      const double x = -50 + 20 * i, z = -50 + 20 * j;
      out << "1 16 " << x << " -4 " << z << " 6 0 0 0 4 0 0 0 6 48cyli.dat\n"
          << "1 16 " << x << " -4 " << z << " 6 0 0 0 1 0 0 0 6 48disc.dat\n"
          << "1 24 " << x << " -4 " << z << " 6 0 0 0 1 0 0 0 6 48edge.dat\n"
          << "1 24 " << x << " 0 " << z << " 6 0 0 0 1 0 0 0 6 48edge.dat\n";
    }
  for (double i = 0; i < 4; ++i)
    for (double j = 0; j < 4; ++j) {
      const double x = -30 + 20 * i, z = -30 + 20 * j;
      out << "1 16 " << x << " 8 " << z << " 8 0 0 0 -8 0 0 0 8 48cyli.dat\n"
          << "0 BFC INVERTNEXT\n1 16 " << x << " 8 " << z << " 6.5 0 0 0 -8 0 0 0 6.5 48cyli.dat\n";
    }
}

std::string Copies(int n) {
  const std::string name = "copies" + std::to_string(n) + ".ldr";
  if (std::ifstream(PathOf(name))) return PathOf(name);
  WritePlate();
  std::ofstream out(PathOf(name));
  out << "0 Copies\n0 BFC CERTIFY CCW\n";
  constexpr int kColours[] = {4, 1, 2, 14, 15, 0, 25};
  int side = 1;
  while (side * side < n) ++side;
  for (int k = 0; k < n; ++k)
    out << "1 " << kColours[k % 7] << ' ' << (k % side) * 140 << " 0 " << (k / side) * 140
        << " 1 0 0 0 1 0 0 0 1 plate.dat\n";
  return PathOf(name);
}

// quillon-view -o as a process: its wall time, and its peak resident memory.
void BM_CopiesPictureProcess(benchmark::State& state) {
  const std::string model = Copies(static_cast<int>(state.range(0)));
  const std::string picture = PathOf("copies.png");
  long peakKb = 0;
  for (auto _ : state) {
    std::remove(picture.c_str());  // a picture left from before proves nothing
    const pid_t child = fork();
    if (child == 0) {
      execl(QUILLON_VIEW_PATH, "quillon-view", model.c_str(), "-o", picture.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const bool drawn = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                       !QImage(QString::fromStdString(picture)).isNull();
    if (!RequireWork(state, drawn, "quillon-view drew no picture")) break;
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["copies"] = static_cast<double>(state.range(0));
  state.counters["peak_rss_bytes"] = static_cast<double>(peakKb) * 1024;
}
BENCHMARK(BM_CopiesPictureProcess)
    ->Arg(1)
    ->Arg(100)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

ldraw::Model ReadCopies(const std::string& path) {
  ldraw::Resolver resolver({}, nullptr);
  ldraw::ModelOptions options;
  options.pieces = true;
  std::string error;
  return *ldraw::ReadModel(path, resolver, ldraw::ColourTable(), error, options);
}

// Reading the model into pieces, with the heap's peak.
void BM_CopiesRead(benchmark::State& state) {
  const std::string path = Copies(static_cast<int>(state.range(0)));
  const long long before = ResetHeapPeak();
  for (auto _ : state) {
    ldraw::Model model = ReadCopies(path);
    if (!RequireWork(state, !model.scene.pieces.empty(), "the model made no pieces")) break;
    benchmark::DoNotOptimize(model.scene.pieces.data());
  }
  state.counters["peak_heap_bytes"] = static_cast<double>(HeapPeak() - before);
}
BENCHMARK(BM_CopiesRead)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// One frame at 800 x 600, the model fitted and turning; the second
// argument is the multisampling.
void BM_CopiesFrame(benchmark::State& state) {
  ldraw::Model model = ReadCopies(Copies(static_cast<int>(state.range(0))));
  OffscreenView view(static_cast<int>(state.range(1)));
  QString error;
  if (!view.Start(error)) {
    state.SkipWithError("no OpenGL");
    return;
  }
  const ldraw::Bounds bounds = ldraw::SceneBounds(model.scene);
  const double triangles = static_cast<double>(ldraw::SceneTriangles(model.scene));
  view.Upload(model.scene);
  model = {};
  Camera camera;
  camera.Fit(bounds);
  view.Draw(camera, {}, 800, 600);
  const RenderOptions options;
  for (auto _ : state) {
    camera.Orbit(1, 0);
    view.Draw(camera, options, 800, 600);
  }
  state.counters["triangles"] = triangles;
  RequireWork(state, triangles > 0 && DrewSomething(view, camera, options),
              "the frame drew nothing");
}
BENCHMARK(BM_CopiesFrame)
    ->Args({100, 4})
    ->Args({5000, 4})
    ->Args({5000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The folder lives as long as the program.
static QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  copiesFolder = &dir;
  return dir;
}
static const bool kFolderMade = (Folder(), true);
