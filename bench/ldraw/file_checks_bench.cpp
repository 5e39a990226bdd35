// The checks of one file's text over a large generated part: a header, then
// a million lines of faces, edges and conditional lines, all different, a
// few of them faulty, in the number forms files hold.
#include <benchmark/benchmark.h>

#include <string>

#include "../bench_checks.h"
#include "ldraw/file_checks.h"

namespace {

using namespace quillon::ldraw;

// n / 10000 with its four decimals.
std::string Coordinate(int n) {
  std::string decimals = std::to_string(n % 10000);
  return std::to_string(n / 10000) + "." + std::string(4 - decimals.size(), '0') + decimals;
}

// Line `i` of the body: it cycles through the four drawing types, every
// 1000th face a bowtie, every point its own.
std::string BodyLine(int i) {
  const std::string x = Coordinate(i), x1 = Coordinate(i + 10000);
  switch (i % 4) {
    case 0: return "3 16 " + x + " 0 0 " + x1 + " 0 0 " + x + " 0 1\n";
    case 1:
      return i % 1000 == 1 ? "4 16 " + x + " 0 0 " + x1 + " 0 1 " + x1 + " 0 0 " + x + " 0 1\n"
                           : "4 16 " + x + " 0 0 " + x1 + " 0 0 " + x1 + " 0 1 " + x + " 0 1\n";
    case 2: return "2 24 " + x + " 0 0 " + x1 + " 0 0\n";
    default: return "5 24 " + x + " 0 0 " + x1 + " 0 0 " + x + " 1 0 " + x + " -1 0\n";
  }
}

std::string LargePart(int lines) {
  std::string text =
      "0 Large part\n0 Name: large.dat\n0 Author: Jane Doe [jdoe]\n0 !LDRAW_ORG Part UPDATE "
      "2024-01\n"
      "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n0 BFC CERTIFY CCW\n";
  text.reserve(static_cast<size_t>(lines) * 48);
  for (int i = 0; i < lines; ++i) text += BodyLine(i);
  return text;
}

void BM_CheckFileText(benchmark::State& state) {
  const std::string text = LargePart(static_cast<int>(state.range(0)));
  CheckedFile file;
  file.text = text;
  file.shownName = "parts/large.dat";
  file.fileName = "large.dat";
  file.folder = CheckedFile::Folder::Parts;
  size_t found = 0;
  for (auto _ : state) {
    found = CheckFileText(file).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["findings"] = static_cast<double>(found);
  quillon::RequireWork(state, found > 0, "the check found none of the part's faults");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckFileText)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return quillon::RunBenchmarks(argc, argv); }
