// Whole processes side by side: quillon-gen writing the 360-division Tube
// torus against the floor program writing as many numbers, each to
// /dev/null, to a pipe this program reads and to a file; and a batch of the
// family of files a part author makes against one process a line. The runs
// are interleaved and their medians reported: wall time, and peak resident
// memory. A run that fails, or writes less than it must, fails the whole
// benchmark (exit status 1).
//
//   quillon_process_bench [ROUNDS] [FOLDER]   (default 21 rounds, $TMPDIR or /tmp)
//
// $QUILLON_GEN names another quillon-gen to measure (an earlier build).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;
  double peakMb = 0;
  size_t bytes = 0;  // what reached the pipe, or the file's size
  bool ok = false;
};

enum class Sink { DevNull, Pipe, File };

// Runs `argv` with standard output to the sink (`file` for Sink::File when
// the program does not write it itself); waits and measures.
Run RunProcess(const std::vector<std::string>& argv, Sink sink, const std::string& file,
               bool opensFileItself = false, const std::string& input = "") {
  int ends[2] = {-1, -1};
  if (sink == Sink::Pipe && ::pipe(ends) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    int out = -1;
    if (sink == Sink::Pipe) {
      out = ends[1];
      ::close(ends[0]);
    } else if (sink == Sink::File && !opensFileItself) {
      out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else {
      out = ::open("/dev/null", O_WRONLY);
    }
    ::dup2(out, 1);
    if (!input.empty()) {
      const int in = ::open(input.c_str(), O_RDONLY);
      ::dup2(in, 0);
    }
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  Run run;
  if (sink == Sink::Pipe) {
    ::close(ends[1]);
    static char buffer[1 << 16];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
      run.bytes += static_cast<size_t>(n);
    ::close(ends[0]);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (sink == Sink::File) {
    std::error_code error;
    run.bytes = fs::file_size(file, error);
    if (error) run.bytes = 0;
  }
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool failed = false;

// Runs `a` and `b` in turn `rounds` times and prints their medians.
void Compare(const char* what, int rounds, const std::function<Run()>& a,
             const std::function<Run()>& b, const char* aName, const char* bName) {
  std::vector<double> ta, tb, ma, mb, ratios;
  bool ok = true;
  for (int i = 0; i < rounds; ++i) {
    const Run ra = a(), rb = b();
    ok = ok && ra.ok && rb.ok;
    ta.push_back(ra.seconds);
    tb.push_back(rb.seconds);
    ma.push_back(ra.peakMb);
    mb.push_back(rb.peakMb);
    ratios.push_back(rb.seconds / ra.seconds);
  }
  if (!ok) failed = true;
  std::printf("%-44s %s %.4f s %.1f MB | %s %.4f s %.1f MB | %s/%s %.3f (median of the pairs)%s\n",
              what, aName, Median(ta), Median(ma), bName, Median(tb), Median(mb), bName, aName,
              Median(ratios), ok ? "" : "  FAILED: a run failed or wrote too little");
}

// A run that wrote fewer than `least` bytes did not do its work.
Run AtLeast(Run run, size_t least) {
  run.ok = run.ok && run.bytes >= least;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
  const fs::path folder = fs::path(argc > 2 ? argv[2] : fs::temp_directory_path().string()) /
                          ("quillon-process-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const char* other = std::getenv("QUILLON_GEN");
  const std::string gen = other && *other ? other : QUILLON_GEN_PATH, floor = QUILLON_FLOOR_PATH;
  const std::vector<std::string> torus = {gen,    "--type",     "torus", "--divisions",
                                          "360",  "--segments", "4-4",   "--torus-kind",
                                          "tube", "--major",    "4",     "--tube",
                                          "1"};
  const size_t torusBytes = 36'000'000;  // the torus is 36.7 MB, the floor's text as long
  const std::string file = (folder / "torus.dat").string();
  auto withFile = [&] {
    std::vector<std::string> args = torus;
    args.insert(args.end(), {"-o", file});
    return args;
  };

  std::printf("%d rounds, files in %s\n", rounds, folder.c_str());
  Compare(
      "the torus to /dev/null", rounds, [&] { return RunProcess({floor}, Sink::DevNull, ""); },
      [&] { return RunProcess(torus, Sink::DevNull, ""); }, "floor", "quillon-gen");
  Compare(
      "the torus to a pipe", rounds,
      [&] { return AtLeast(RunProcess({floor}, Sink::Pipe, ""), torusBytes); },
      [&] { return AtLeast(RunProcess(torus, Sink::Pipe, ""), torusBytes); }, "floor",
      "quillon-gen");
  Compare(
      "the torus to a file (quillon-gen -o FILE)", rounds,
      [&] { return AtLeast(RunProcess({floor}, Sink::File, file), torusBytes); },
      [&] {
        fs::remove(file);
        return AtLeast(RunProcess(withFile(), Sink::File, file, true), torusBytes);
      },
      "floor", "quillon-gen");

  // The family of files: every fraction of every type at 16 and 48
  // divisions, one line (or one process) each, the files into `folder`.
  std::vector<std::vector<std::string>> lines;
  FILE* list = ::popen((gen + " --list-types").c_str(), "r");
  std::vector<std::string> types;
  char row[512];
  for (bool header = true; list && std::fgets(row, sizeof row, list); header = false)
    if (!header) types.push_back(std::string(row).substr(0, std::string(row).find(' ')));
  if (list) ::pclose(list);
  const std::string batchFile = (folder / "batch.txt").string();
  {
    std::ofstream batch(batchFile);
    for (const std::string& type : types)
      for (int divisions : {16, 48})
        for (int segments = 1; segments <= divisions; ++segments) {
          const std::string out =
              (folder / "family" /
               (type + "-" + std::to_string(divisions) + "-" + std::to_string(segments) + ".dat"))
                  .string();
          lines.push_back({gen, "--type", type, "--divisions", std::to_string(divisions),
                           "--segments", std::to_string(segments), "-o", out});
          batch << "--type " << type << " --divisions " << divisions << " --segments " << segments
                << " -o " << out << "\n";
        }
  }
  fs::create_directories(folder / "family");
  auto files = [&] {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder / "family"))
      n += entry.is_regular_file();
    return n;
  };
  auto oneProcessALine = [&] {
    fs::remove_all(folder / "family");
    fs::create_directories(folder / "family");
    Run all;
    all.ok = true;
    for (const std::vector<std::string>& line : lines) {
      const Run run = RunProcess(line, Sink::DevNull, "");
      all.seconds += run.seconds;
      all.peakMb = std::max(all.peakMb, run.peakMb);
    }
    all.ok = files() > lines.size() / 2;  // most lines make a file; the rest are refused
    return all;
  };
  auto oneBatch = [&] {
    fs::remove_all(folder / "family");
    fs::create_directories(folder / "family");
    Run run = RunProcess({gen, "--batch", batchFile}, Sink::DevNull, "");
    run.ok = files() > lines.size() / 2;  // refused lines make the status non-zero
    return run;
  };
  std::printf("the batch: %zu lines\n", lines.size());
  Compare("the family of files, one process a line / a batch", std::max(1, rounds / 7),
          oneProcessALine, oneBatch, "processes", "batch");
  fs::remove_all(folder);
  return failed ? 1 : 0;
}
