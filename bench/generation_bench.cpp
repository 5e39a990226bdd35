// Generation speed of the heaviest files the panel allows, in-process.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench_support.h"
#include "panel/divisions_panel.h"
#include "shell/run_command.h"
#include "window/form1.h"

namespace {

using namespace quillon;

void TimeGeneration(benchmark::State& state, const std::function<void(Form1&)>& setUp) {
  QuietServices services;
  Form1 form(services);
  InitialiseGeneration(form);
  setUp(form);
  TimeRuns(state, form);
}

void BM_Cone48Size99(benchmark::State& state) {
  TimeGeneration(state, [](Form1& form) {
    form.ComboType.Select(kCone);
    form.ComboDivisions.Select(1);
    form.ComboSegments.Select(3);
    form.Size_VScroll.SetValue(BarPosition(form.Size_VScroll, 99));
  });
}
BENCHMARK(BM_Cone48Size99)->Unit(benchmark::kMillisecond);

void BM_Cylinder360Custom(benchmark::State& state) {
  TimeGeneration(state, [](Form1& form) {
    form.ComboType.Select(kCylinder);
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, 360));
    form.ComboSegments.Select(3);
  });
}
BENCHMARK(BM_Cylinder360Custom)->Unit(benchmark::kMillisecond);

// The largest file of the newer families: the eighth sphere of 360
// divisions, 8100 faces and 12285 conditional lines.
void BM_SphereEighth360(benchmark::State& state) {
  TimeGeneration(state, [](Form1& form) {
    form.ComboType.Select(kSphere);
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, 360));
    form.ComboSegments.Select(4);
    form.Segments_VScroll.SetValue(BarPosition(form.Segments_VScroll, 45));
  });
}
BENCHMARK(BM_SphereEighth360)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quillon::RunBenchmarks(argc, argv); }
