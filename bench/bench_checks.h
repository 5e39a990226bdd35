// A benchmark that did none of its work measured nothing: it is marked as an
// error, and the program that ran it ends with status 1, so that a broken
// benchmark cannot pass for a fast one.
#pragma once

#include <benchmark/benchmark.h>

namespace quillon {

inline bool& SomeBenchmarkDidNoWork() {
  static bool failed = false;
  return failed;
}

// Fails the benchmark unless `done`; `what` says what was missing.
inline bool RequireWork(benchmark::State& state, bool done, const char* what) {
  if (done) return true;
  state.SkipWithError(what);
  SomeBenchmarkDidNoWork() = true;
  return false;
}

// Runs the benchmarks the command line names: 0, or 1 when one did no work.
inline int RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return SomeBenchmarkDidNoWork() ? 1 : 0;
}

}  // namespace quillon
