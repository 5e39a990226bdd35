// What the benchmarks share: services that show nothing and answer No, and
// the timed loop of OK commands.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "bench_checks.h"
#include "shell/run_command.h"
#include "toolkit/windowless_services.h"
#include "window/form1.h"

namespace quillon {

class QuietServices : public WindowlessServices {
 public:
  std::string LocaleQuarterText() override { return "0.25"; }
  std::string ShortDateText() override { return {}; }
  std::string TimeText() override { return {}; }
};

// Presses OK once per iteration; reports bytes per second and the file size.
// Returns the size of the file.
inline size_t TimeRuns(benchmark::State& state, Form1& form) {
  size_t bytes = 0;
  for (auto _ : state) {
    OkButton_Click(form);
    bytes = form.RichTextBox.Text().size();
    benchmark::DoNotOptimize(bytes);
  }
  RequireWork(state, bytes > 0, "OK wrote no text");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
  return bytes;
}

}  // namespace quillon
