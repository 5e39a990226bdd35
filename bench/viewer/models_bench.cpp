// Models as people build them: 300 different parts of a few hundred faces
// each (curved shells, each its own radius, height and count of steps, with
// edges and conditional lines), placed 1,000, 10,000 or 50,000 times in ten
// colours, seeded; and the 10,000 placements as an MPD of 50 submodels of
// 200 placements each. Measured: quillon-view -o at 800 x 600 as a whole
// process, its wall time and peak resident memory, and how both grow with
// the placements. Run under Xvfb; $QUILLON_VIEW names another build to measure.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "../bench_checks.h"

namespace {

using namespace quillon;

constexpr int kParts = 300;
constexpr int kColours[] = {4, 1, 2, 14, 15, 0, 25, 71, 72, 19};

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

std::string PathOf(const std::string& name) {
  return Folder().filePath(QString::fromStdString(name)).toStdString();
}

// Part i: a shell of `steps` around and 6 up, radius and height its own,
// with its rims as edges and its seams as conditional lines (about 200 to
// 400 faces).
void WritePart(int i) {
  std::ofstream out(PathOf("part" + std::to_string(i) + ".dat"));
  out << "0 Part " << i << "\n0 BFC CERTIFY CCW\n";
  const int steps = 16 + i % 17, rows = 6;
  const double radius = 10 + i % 13, height = 4 + i % 7;
  auto point = [&](int s, int r) {
    const double a = 2 * M_PI * s / steps;
    const double rr = radius * (1 - 0.04 * r);
    return std::to_string(rr * std::cos(a)) + " " + std::to_string(-height * r) + " " +
           std::to_string(rr * std::sin(a));
  };
  for (int r = 0; r < rows; ++r)
    for (int s = 0; s < steps; ++s) {
      out << "4 16 " << point(s, r) << ' ' << point(s + 1, r) << ' ' << point(s + 1, r + 1) << ' '
          << point(s, r + 1) << '\n';
      out << "3 16 " << point(s, r) << ' ' << point(s + 1, r + 1) << ' ' << point(s, r + 1) << '\n';
      out << "5 24 " << point(s, r) << ' ' << point(s, r + 1) << ' ' << point(s - 1, r) << ' '
          << point(s + 1, r) << '\n';
    }
  for (int s = 0; s < steps; ++s)
    for (int r : {0, rows}) out << "2 24 " << point(s, r) << ' ' << point(s + 1, r) << '\n';
}

void WriteParts() {
  static bool written = false;
  if (written) return;
  for (int i = 0; i < kParts; ++i) WritePart(i);
  written = true;
}

// The placements, seeded: a part, a colour and a place on a grid each.
std::string Placements(int count, int first, std::mt19937& random) {
  std::string text;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  for (int k = 0; k < count; ++k) {
    const int cell = first + k;
    text += "1 " + std::to_string(kColours[random() % 10]) + " " +
            std::to_string((cell % side) * 60) + " 0 " + std::to_string((cell / side) * 60) +
            " 1 0 0 0 1 0 0 0 1 part" + std::to_string(random() % kParts) + ".dat\n";
  }
  return text;
}

std::string LdrModel(int placements) {
  const std::string name = "model" + std::to_string(placements) + ".ldr";
  WriteParts();
  std::mt19937 random(7);
  std::ofstream(PathOf(name)) << "0 Model\n" << Placements(placements, 0, random);
  return PathOf(name);
}

// 50 submodels of 200 placements, each placed once at the origin: the same
// placements as the .ldr of 10,000 in other files.
std::string MpdModel() {
  WriteParts();
  std::mt19937 random(7);
  std::string main = "0 FILE main.ldr\n0 Model\n", subs;
  for (int s = 0; s < 50; ++s) {
    const std::string name = "sub" + std::to_string(s) + ".ldr";
    main += "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name + "\n";
    subs += "0 FILE " + name + "\n" + Placements(200, 200 * s, random);
  }
  std::ofstream(PathOf("model.mpd")) << main << subs;
  return PathOf("model.mpd");
}

// The viewer measured: the one built here, or $QUILLON_VIEW (an earlier
// build, for a figure before and after).
const char* ViewerPath() {
  const char* other = std::getenv("QUILLON_VIEW");
  return other && *other ? other : QUILLON_VIEW_PATH;
}

void PictureProcess(benchmark::State& state, const std::string& model) {
  const std::string picture = PathOf("model.png");
  const char* viewer = ViewerPath();
  long peakKb = 0;
  for (auto _ : state) {
    std::remove(picture.c_str());
    const pid_t child = fork();
    if (child == 0) {
      execl(viewer, "quillon-view", model.c_str(), "-o", picture.c_str(),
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
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024;
}

void BM_ModelPictureProcess(benchmark::State& state) {
  PictureProcess(state, LdrModel(static_cast<int>(state.range(0))));
  state.counters["placements"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ModelPictureProcess)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_MpdModelPictureProcess(benchmark::State& state) {
  PictureProcess(state, MpdModel());
  state.counters["placements"] = 10000;
}
BENCHMARK(BM_MpdModelPictureProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
