// quillon-check: checks LDraw part files as the parts library's review does
// (header, BFC, geometry, references) and prints what it found.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <new>

#include "checker/baseline.h"
#include "checker/check_output.h"
#include "checker/check_request.h"
#include "checker/check_run.h"
#include "checker/file_list.h"
#include "ldraw/mechanical_fixes.h"
#include "ldraw/model.h"
#include "ldraw/quoted_text.h"
#include "settings/reading_settings.h"
#include "toolkit/atomic_file.h"
#include "toolkit/program_start.h"
#include "toolkit/standard_output.h"

namespace {

using namespace quillon::checker;

// The whole report, or a message and false when it could not be written
// (a full disk, /dev/full, a closed pipe).
bool WriteReport(const std::string& text) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);  // a failed write shows in the stream's error
  return quillon::StandardOutputWritten("quillon-check", "the report");
}

// The mechanical fixes of each file's findings: written (then the files
// checked again) or, with --diff, gathered as one diff. False when a file
// could not be written.
bool Fix(const CheckRequest& request, const std::vector<std::string>& libraries,
         std::vector<FileResult>& results, std::string& diffs) {
  std::vector<std::string> fixed;
  bool written = true;
  for (const FileResult& r : results) {
    if (!r.report) continue;
    std::string text, error;
    if (!quillon::ldraw::ReadWholeFile(r.file, text, error)) continue;
    const quillon::ldraw::FixedText f =
        quillon::ldraw::FixMechanically(text, r.report->diagnostics, r.file, r.file);
    if (f.fixes == 0) continue;
    if (request.diff) {
      diffs += f.diff;
    } else if (quillon::WriteFileAtomically(r.file, f.text, error)) {
      fixed.push_back(r.file);
    } else {
      std::cerr << "quillon-check: " << quillon::ldraw::NameForText(error) << '\n';
      written = false;
    }
  }
  if (fixed.empty()) return written;
  std::map<std::string, FileResult> again;
  for (FileResult& a : CheckFiles(fixed, libraries, request)) again.emplace(a.file, std::move(a));
  for (FileResult& r : results)
    if (const auto it = again.find(r.file); it != again.end()) r = std::move(it->second);
  return written;
}

int Run(const CheckRequest& request) {
  std::optional<Baseline> baseline;
  if (request.baseline) {
    std::string error;
    baseline = Baseline::Read(*request.baseline, error);
    if (!baseline) {
      std::cerr << "quillon-check: " << quillon::ldraw::NameForText(*request.baseline) << ": "
                << error << '\n';
      return kExitUsage;
    }
  }
  const FileList list = ListFiles(request.paths);
  const std::vector<std::string> libraries =
      request.library ? std::vector<std::string>{*request.library} : quillon::LibraryFolders();
  std::vector<FileResult> results = CheckFiles(list.files, libraries, request);
  RunFindings run{UsedLibrary(libraries), {}};
  AddLibraryMissing(results, request.selection, run);
  if (baseline) baseline->Remove(results, run);
  bool unreadable = !list.failures.empty();
  for (const std::string& failure : list.failures)
    std::cerr << "quillon-check: " << quillon::ldraw::NameForText(failure) << '\n';
  for (const FileResult& r : results) {
    if (r.report) continue;
    std::cerr << "quillon-check: " << quillon::ldraw::NameForText(r.file) << ": " << r.error
              << '\n';
    unreadable = true;
  }
  if (request.fix || request.diff) {
    std::string diffs;
    if (!Fix(request, libraries, results, diffs)) return kExitUsage;
    if (request.diff)
      return WriteReport(diffs) ? (diffs.empty() ? kExitClean : kExitErrors) : kExitUsage;
    run = RunFindings{UsedLibrary(libraries), {}};
    AddLibraryMissing(results, request.selection, run);
    if (baseline) baseline->Remove(results, run);
  }
  const std::string report = request.format == Format::Json
                                 ? JsonOutput(results, run, request.counts)
                                 : TextOutput(results, run, request.counts);
  if (!WriteReport(report) || unreadable) return kExitUsage;
  const Totals t = Tally(results, run);
  return t.errors > 0 || (request.werror && t.warnings > 0) ? kExitErrors : kExitClean;
}

}  // namespace

int main(int argc, char** argv) {
  quillon::ProgramStart start(argc, argv);
  CheckRequest request;
  if (const std::optional<int> code = ParseCheckRequest(start.argc(), start.argv(), request))
    return *code;
  try {
    return Run(request);
  } catch (const std::bad_alloc&) {
    std::cerr << "quillon-check: not enough memory\n";
  } catch (const std::exception& e) {
    std::cerr << "quillon-check: " << e.what() << '\n';
  }
  return kExitUsage;
}
