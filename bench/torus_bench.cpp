// The heaviest torus files the panel allows: 360 divisions, the whole
// circle, kind Tube (major 4, tube 1), without and with the ray-tracer
// block. Reports the time of one run, the bytes written per second and the
// peak of heap memory in use during the runs, next to the file size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_support.h"
#include "heap_counter.h"
#include "panel/divisions_panel.h"
#include "shell/run_command.h"
#include "window/form1.h"

namespace {

using namespace quillon;

void TubeTorus360(benchmark::State& state, bool pov) {
  QuietServices services;
  const long long before = ResetHeapPeak();
  {
    Form1 form(services);
    InitialiseGeneration(form);
    form.ComboType.Select(kTorus);
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, 360));
    form.ComboSegments.Select(3);
    form.TorusMajorRadius_VScroll.SetValue(BarPosition(form.TorusMajorRadius_VScroll, 4));
    form.ComboTorusType.Select(2);
    if (pov) form.OptionsMenuPOV.Press();
    const size_t bytes = TimeRuns(state, form);
    state.counters["peak_heap_bytes"] = static_cast<double>(HeapPeak() - before);
    state.counters["peak_per_file_byte"] =
        static_cast<double>(HeapPeak() - before) / static_cast<double>(std::max<size_t>(bytes, 1));
  }
}

void BM_TubeTorus360(benchmark::State& state) { TubeTorus360(state, false); }
BENCHMARK(BM_TubeTorus360)->Unit(benchmark::kMillisecond);

void BM_TubeTorus360Pov(benchmark::State& state) { TubeTorus360(state, true); }
BENCHMARK(BM_TubeTorus360Pov)->Unit(benchmark::kMillisecond);

}  // namespace
