// The model's limits at work and the checker over many files: counting a
// tree of 25.6 billion triangles, refusing a 20,000-deep chain, reading a
// million lines not understood, and checking every Quillon primitive at 16
// and 48 divisions with 20,000 small parts that reference them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../bench_checks.h"
#include "checker/check_run.h"
#include "generation/types/primitive_types.h"
#include "ldraw/model.h"
#include "ldraw/part_checks.h"

namespace {

using namespace quillon;
namespace fs = std::filesystem;

const std::string kPlacement = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ";

// A folder of its own, removed at exit.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillon-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

ldraw::Model Read(const std::string& path) {
  ldraw::Resolver resolver;
  std::string error;
  ldraw::ModelOptions options;
  options.mesh = false;
  return *ldraw::ReadModel(path, resolver, ldraw::ColourTable(), error, options);
}

void CountFanOut(benchmark::State& state) {
  BenchFolder folder;
  Write(folder / "f0.dat", "3 16 0 0 0 1 0 0 0 0 1\n");
  for (int level = 1; level <= 8; ++level) {
    std::string text;
    for (int k = 0; k < 20; ++k) text += kPlacement + "f" + std::to_string(level - 1) + ".dat\n";
    Write(folder / ("f" + std::to_string(level) + ".dat"), text);
  }
  size_t triangles = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(triangles = Read(folder / "f8.dat").report.counts.triangles);
  RequireWork(state, triangles > 0, "the fan-out counted no triangles");
}
BENCHMARK(CountFanOut)->Unit(benchmark::kMillisecond);

void RefuseDeepChain(benchmark::State& state) {
  BenchFolder folder;
  for (int i = 0; i < 20'000; ++i)
    Write(folder / ("c" + std::to_string(i) + ".dat"),
          kPlacement + "c" + std::to_string(i + 1) + ".dat\n");
  size_t found = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(found = Read(folder / "c0.dat").report.diagnostics.size());
  RequireWork(state, found > 0, "the chain was not refused");
}
BENCHMARK(RefuseDeepChain)->Unit(benchmark::kMillisecond);

void MillionJunkLines(benchmark::State& state) {
  BenchFolder folder;
  std::string text;
  for (int i = 0; i < 1'000'000; ++i) text += "junk " + std::to_string(i) + "\n";
  Write(folder / "junk.dat", text);
  size_t omitted = 0;
  for (auto _ : state) benchmark::DoNotOptimize(omitted = Read(folder / "junk.dat").report.omitted);
  RequireWork(state, omitted > 0, "no junk line was reported");
}
BENCHMARK(MillionJunkLines)->Unit(benchmark::kMillisecond);

// The viewer's read of a part with a finding on each of 100,000 lines (a
// degenerate triangle each): checked, drawn as pieces, and the findings it
// keeps marked.
void HundredThousandFindingsMarked(benchmark::State& state) {
  BenchFolder folder;
  std::string text = "0 BFC CERTIFY CCW\n";
  for (int i = 0; i < 100'000; ++i) {
    const std::string x = std::to_string(i % 1000), z = std::to_string(i / 1000);
    text += "3 16 " + x + " 0 " + z + " " + x + ".5 0 " + z + " " + x + ".25 0 " + z + "\n";
  }
  Write(folder / "many.dat", text);
  ldraw::ColourTable colours;
  ldraw::PartChecks checks(colours, {});
  size_t marked = 0;
  for (auto _ : state) {
    ldraw::Resolver resolver;
    std::string error;
    ldraw::ModelOptions options;
    options.pieces = true;
    options.checks = &checks;
    const ldraw::Model model =
        *ldraw::ReadModel(folder / "many.dat", resolver, colours, error, options);
    marked = 0;
    for (const ldraw::Mark& mark : model.marks) marked += !mark.empty();
    benchmark::DoNotOptimize(marked);
  }
  if (marked == 0) state.SkipWithError("nothing was marked");
  state.counters["marked"] = static_cast<double>(marked);
}
BENCHMARK(HundredThousandFindingsMarked)->Unit(benchmark::kMillisecond);

// The checker's limits: every code capped at 1,000 a file however many
// faults (a part of a million folded triangles), an MPD of 100,000 embedded
// files read in linear time, a 50 MB reference name walked a part at a
// time. Each fails when the check did not do what it is there to measure.
checker::FileResult CheckOne(const std::string& path) {
  checker::CheckRequest request;
  request.threads = 1;
  return std::move(checker::CheckFiles({path}, {}, request).front());
}

void CheckFloodOfFaults(benchmark::State& state) {
  BenchFolder folder;
  std::string text = "0 Flood\n0 BFC CERTIFY CCW\n";
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string y = " " + std::to_string(i) + " ";
    text += "3 16 0" + y + "0 1" + y + "0 2" + y + "0\n";  // three in a row
  }
  Write(folder / "flood.dat", text);
  size_t kept = 0, omitted = 0;
  for (auto _ : state) {
    const checker::FileResult r = CheckOne(folder / "flood.dat");
    kept = r.report ? r.report->diagnostics.size() : 0;
    omitted = r.report ? r.report->omitted : 0;
  }
  if (kept != 1000 || omitted < 999'000)
    state.SkipWithError("the findings were not capped as they should be");
  state.counters["kept"] = static_cast<double>(kept);
  state.counters["omitted"] = static_cast<double>(omitted);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CheckFloodOfFaults)->Unit(benchmark::kMillisecond)->Iterations(3);

void CheckLargeMpd(benchmark::State& state) {
  BenchFolder folder;
  std::string text = "0 FILE main.ldr\n";
  for (int i = 0; i < 100'000; ++i) text += kPlacement + "f" + std::to_string(i) + ".ldr\n";
  for (int i = 0; i < 100'000; ++i)
    text += "0 FILE f" + std::to_string(i) + ".ldr\n2 24 0 0 0 " + std::to_string(i + 1) + " 0 0\n";
  Write(folder / "big.mpd", text);
  uint64_t files = 0;
  for (auto _ : state) {
    const checker::FileResult r = CheckOne(folder / "big.mpd");
    files = r.report ? r.report->counts.files : 0;
  }
  if (files != 100'001) state.SkipWithError("the embedded files were not all read");
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(CheckLargeMpd)->Unit(benchmark::kMillisecond)->Iterations(3);

void CheckLongReferenceName(benchmark::State& state) {
  BenchFolder folder;
  std::string name;
  name.reserve(50'000'010);
  for (int i = 0; i < 25'000'000; ++i) name += "x/";
  fs::create_directory(folder / "x");
  Write(folder / "long.ldr", kPlacement + name + "a.dat\n");
  std::string code;
  for (auto _ : state) {
    const checker::FileResult r = CheckOne(folder / "long.ldr");
    code = r.report && !r.report->diagnostics.empty() ? r.report->diagnostics.front().code : "";
  }
  if (code != "unresolved-reference") state.SkipWithError("the reference was not looked up");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * name.size()));
}
BENCHMARK(CheckLongReferenceName)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every type at 16 and 48 divisions and each quarter fraction in p/ and
// p/48, then 20,000 parts in parts/, each placing five of them and a quad.
class PartsLibrary {
 public:
  static PartsLibrary& Get() {
    static PartsLibrary library;
    return library;
  }
  const std::string& Path() const { return folder_.Path(); }
  std::vector<std::string> primitives, parts;

 private:
  PartsLibrary() {
    for (const PrimitiveType& type : PrimitiveTypes())
      for (const char* divisions : {"16", "48"})
        for (const char* segments : {"1-4", "2-4", "3-4", "4-4"}) {
          const std::string out = folder_ / (divisions[0] == '4' ? "p/48" : "p");
          const std::string command = std::string("QUILLON_CONFIG_DIR=/dev/null/none LC_ALL=C ") +
                                      QUILLON_GEN_PATH + " --type " + type.commandName +
                                      " --divisions " + divisions + " --segments " + segments +
                                      " --auto-reduce -d " + out + " >/dev/null 2>&1";
          if (std::system(command.c_str()) != 0) continue;
        }
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / "p")) {
      if (!entry.is_regular_file()) continue;
      std::string name = fs::relative(entry.path(), folder_ / "p").string();
      for (char& c : name) c = c == '/' ? '\\' : c;
      primitives.push_back(name);
    }
    std::mt19937 random(7);
    for (int i = 0; i < 20'000; ++i) {
      const std::string name = "b" + std::to_string(i) + ".dat";
      std::string text =
          "0 Bench Part " + std::to_string(i) + "\n0 Name: " + name +
          "\n0 Author: Ann Author [ann]\n0 !LDRAW_ORG Unofficial_Part\n"
          "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n\n0 BFC CERTIFY CCW\n\n";
      for (int k = 0; k < 5; ++k)
        text += "1 16 " + std::to_string(k * 20) + " 0 0 6 0 0 0 4 0 0 0 6 " +
                primitives[random() % primitives.size()] + "\n";
      text += "4 16 -10 4 -10 10 4 -10 10 4 10 -10 4 10\n";
      Write(folder_ / ("parts/" + name), text);
      parts.push_back(folder_ / ("parts/" + name));
    }
  }
  BenchFolder folder_;
};

void CheckManyFiles(benchmark::State& state) {
  PartsLibrary& library = PartsLibrary::Get();
  std::vector<std::string> files = library.parts;
  for (const std::string& p : library.primitives) files.push_back(library.Path() + "/p/" + p);
  checker::CheckRequest request;
  request.threads = static_cast<unsigned>(state.range(0));
  size_t checked = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(checked =
                                 checker::CheckFiles(files, {library.Path()}, request).size());
  RequireWork(state, library.primitives.size() > 100 && checked == files.size(),
              "not every file was checked");
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["per file"] = benchmark::Counter(static_cast<double>(files.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(CheckManyFiles)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
