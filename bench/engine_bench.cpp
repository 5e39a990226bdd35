// The engine alone: RunGeneration with a report that keeps the blocks in one
// string, as a caller without a window does. The 360-division 4-4 Tube torus
// (major 4, tube 1), also in the comma locale and with leading zeros removed,
// whose lines take the replacement steps; and every type of the table at 48
// and at 360 divisions.
#include <benchmark/benchmark.h>

#include <optional>
#include <set>
#include <string>

#include "bench_checks.h"
#include "generation/engine.h"
#include "generation/numbers/number_text.h"
#include "generation/types/primitive_types.h"

namespace {

using namespace quillon;

class TextReport : public RunReport {
 public:
  void Append(const std::string& block) override { text.append(block); }
  void ShowMessage(const std::string&) override {}
  void ExpectOutput(size_t bytes) override { text.reserve(bytes); }
  std::string text;
};

// A description with the settings of its run.
struct RunInput {
  PrimitiveDescription description;
  RunSettings settings;
};

// `steps` of `divisions` steps, as the custom segments entry gives them.
RunInput Arc(Count16 type, Count16 divisions, Count16 steps) {
  RunInput run;
  PrimitiveDescription& in = run.description;
  in.type = type;
  in.divisionsEntry = divisions == 48 ? 1 : divisions == 16 ? 0 : kCustomDivisionsEntry;
  in.divisions = divisions;
  in.divisionsText = std::to_string(divisions);
  in.segmentsEntry = 3;
  in.segmentFraction = static_cast<double>(steps) / divisions;
  in.fractionText = NumberText(in.segmentFraction, ".");
  in.segmentsText = std::to_string(steps);
  in.winding = Winding::Ccw;
  return run;
}

RunInput WholeCircle(Count16 type, Count16 divisions) { return Arc(type, divisions, divisions); }

RunInput TubeTorus360(const char* decimalSymbol) {
  RunInput in = WholeCircle(kTorus, 360);
  in.description.majorRadiusText = "4";
  in.description.tubeRadiusText = "1";
  in.description.torusKind = 2;
  in.settings.decimalSymbol = decimalSymbol;
  return in;
}

void TimeRun(benchmark::State& state, const RunInput& in) {
  TextReport report;
  RunState runState;
  for (auto _ : state) {
    report.text.clear();
    RunGeneration(in.description, in.settings, runState, report);
    benchmark::DoNotOptimize(report.text.data());
  }
  RequireWork(state, !report.text.empty(), "the run wrote no text");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * report.text.size()));
  state.counters["file_bytes"] = static_cast<double>(report.text.size());
}

void BM_EngineTubeTorus360(benchmark::State& state) { TimeRun(state, TubeTorus360(".")); }
BENCHMARK(BM_EngineTubeTorus360)->Unit(benchmark::kMillisecond);

void BM_EngineTubeTorus360Comma(benchmark::State& state) { TimeRun(state, TubeTorus360(",")); }
BENCHMARK(BM_EngineTubeTorus360Comma)->Unit(benchmark::kMillisecond);

void BM_EngineTubeTorus360Rlz(benchmark::State& state) {
  RunInput in = TubeTorus360(".");
  in.description.marks.removeLeadingZeros = true;
  TimeRun(state, in);
}
BENCHMARK(BM_EngineTubeTorus360Rlz)->Unit(benchmark::kMillisecond);

// The same torus with the library's geometry (exact roundings) and its
// file body (the comment lines, the conditional lines cell by cell).
void BM_EngineTubeTorus360Library(benchmark::State& state) {
  RunInput in = TubeTorus360(".");
  in.description.marks.libraryConventions = true;
  TimeRun(state, in);
}
BENCHMARK(BM_EngineTubeTorus360Library)->Unit(benchmark::kMillisecond);

// Every type of the table, registered at start-up so that a new row is timed
// without a new line here: at 48 and at 360 divisions the whole circle, or
// where a type makes no such file the largest of a half, a quarter, an eighth
// and a sixteenth that it makes (its name then ends in the steps), or else at
// 16 divisions.
const bool kEveryTypeRegistered = [] {
  std::set<std::string> names;
  for (const PrimitiveType& type : PrimitiveTypes()) {
    for (const Count16 wanted : {Count16{48}, Count16{360}}) {
      std::optional<RunInput> made;
      std::string name;
      for (const Count16 divisions : {wanted, Count16{16}}) {
        for (const int part : {1, 2, 4, 8, 16}) {
          if (divisions % part != 0) continue;
          const Count16 steps = static_cast<Count16>(divisions / part);
          RunInput in = Arc(type.index, divisions, steps);
          if (RunRefusal(in.description)) continue;
          name = std::string("BM_Engine/") + type.commandName + "/" + std::to_string(divisions);
          if (part != 1) name += "/" + std::to_string(steps);
          made = std::move(in);
          break;
        }
        if (made) break;
      }
      if (!made || !names.insert(name).second) continue;
      benchmark::RegisterBenchmark(name.c_str(), [in = *made](benchmark::State& state) {
        TimeRun(state, in);
      })->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
