// quillon-gen --batch in-process: the parameter sets of every type and every
// fraction at 16 and 48 divisions (the family of files a part author makes),
// one batch line each.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "bench_checks.h"
#include "cli/gen_batch.h"
#include "generation/types/primitive_types.h"

namespace {

using namespace quillon;

// One line a type, divisions and count of segments; each file written by -o
// into `folder` (or every one to `device`, when given).
std::string EveryFractionBatch(const std::string& folder, const std::string& device = "") {
  std::string batch;
  for (const PrimitiveType& type : PrimitiveTypes())
    for (int divisions : {16, 48})
      for (int segments = 1; segments <= divisions; ++segments) {
        const std::string name = std::string(type.commandName) + "-" + std::to_string(divisions) +
                                 "-" + std::to_string(segments) + ".dat";
        batch += "--type " + std::string(type.commandName) + " --divisions " +
                 std::to_string(divisions) + " --segments " + std::to_string(segments) + " -o " +
                 (device.empty() ? folder + "/" + name : device) + "\n";
      }
  return batch;
}

// The prompts and refusals of the lines go nowhere.
class MutedErrors {
 public:
  MutedErrors() : saved_(std::cerr.rdbuf(&nothing_)) {}
  ~MutedErrors() { std::cerr.rdbuf(saved_); }

 private:
  std::stringbuf nothing_;
  std::streambuf* saved_;
};

size_t LineCount(const std::string& batch) {
  return static_cast<size_t>(std::count(batch.begin(), batch.end(), '\n'));
}

// A folder of $TMPDIR (else /tmp) for the files, removed at the end.
class BatchFolder {
 public:
  BatchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("quillon-batch-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BatchFolder() { std::filesystem::remove_all(path_); }
  std::string Path() const { return path_.string(); }
  size_t Files() const {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      files += entry.is_regular_file() && entry.path().extension() == ".dat";
    return files;
  }

 private:
  std::filesystem::path path_;
};

// Runs the batch once an iteration; returns the outcome of the last run.
cli::Outcome RunBatchText(benchmark::State& state, const std::string& batch) {
  cli::RequestParser parser;
  cli::Outcome outcome = cli::Outcome::Done;
  for (auto _ : state) {
    MutedErrors muted;
    std::istringstream lines(batch);
    benchmark::DoNotOptimize(outcome = cli::RunBatch(lines, parser));
  }
  state.counters["lines"] = static_cast<double>(LineCount(batch));
  return outcome;
}

// Generation, parsing and running without the file system: every file to
// /dev/null. The same batch into a folder, once, shows how many files the
// lines make (the others are refused by their type's rules).
void BM_BatchToDevNull(benchmark::State& state) {
  BatchFolder folder;
  cli::Outcome made;
  {
    MutedErrors muted;
    std::istringstream lines(EveryFractionBatch(folder.Path()));
    cli::RequestParser parser;
    made = cli::RunBatch(lines, parser);
  }
  const cli::Outcome outcome = RunBatchText(state, EveryFractionBatch("", "/dev/null"));
  state.counters["files"] = static_cast<double>(folder.Files());
  RequireWork(state, folder.Files() > 0 && outcome == made, "the batch made no files");
}
BENCHMARK(BM_BatchToDevNull)->Unit(benchmark::kMillisecond);

// The files themselves, made durable and put in place as a batch does it.
void BM_BatchFiles(benchmark::State& state) {
  BatchFolder folder;
  RunBatchText(state, EveryFractionBatch(folder.Path()));
  state.counters["files"] = static_cast<double>(folder.Files());
  RequireWork(state, folder.Files() > 0, "the batch made no files");
}
BENCHMARK(BM_BatchFiles)->Unit(benchmark::kMillisecond);

}  // namespace
