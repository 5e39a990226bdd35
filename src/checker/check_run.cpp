#include "checker/check_run.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "ldraw/locked_primitives.h"
#include "ldraw/model.h"
#include "ldraw/part_checks.h"
#include "primitives/engine_primitives.h"
#include "settings/reading_settings.h"
#include "toolkit/path_text.h"
#include "toolkit/usable_cpus.h"

namespace quillon::checker {
namespace {

constexpr const char* kNoMemory = "not enough memory to check it";

// What the threads share: the colours, the parsed files and Quillon's
// primitives, each behind its own lock.
class Shared {
 public:
  explicit Shared(const std::vector<std::string>& libraries)
      : libraries_(libraries),
        author_(StoredAuthor()),
        older_(OlderNamesSetting()),
        made_(author_, LibraryConventionsSetting(), older_),
        withoutConventions_(author_, false, older_),
        withConventions_(author_, true, older_),
        lockedMade_(made_),
        lockedWithout_(withoutConventions_),
        lockedWith_(withConventions_),
        checks_(colours_, {&lockedWithout_, &lockedWith_}) {
    for (const std::string& library : libraries_) {
      std::string text, error;
      if (ldraw::ReadWholeFile(NameOf(PathOf(library) / "LDConfig.ldr"), text, error) &&
          colours_.LoadLdConfig(text))
        break;
    }
  }

  FileResult Check(const std::string& file, ldraw::Resolver& resolver,
                   const CheckRequest& request) {
    FileResult result{file, std::nullopt, ""};
    ldraw::ModelOptions options;
    options.mesh = false;
    options.maxFaces = request.maxFaces;
    options.selection = request.selection;
    options.checks = &checks_;
    try {
      std::optional<ldraw::Model> model =
          ldraw::ReadModel(file, resolver, colours_, result.error, options, &cache_);
      if (model) result.report = std::move(model->report);
    } catch (const std::bad_alloc&) {
      result.report.reset();
      result.error = kNoMemory;
    }
    return result;
  }

  ldraw::Resolver MakeResolver() { return ldraw::Resolver(libraries_, &lockedMade_); }

 private:
  std::vector<std::string> libraries_;
  std::string author_;
  bool older_;  // Older library names
  ldraw::ColourTable colours_;
  ldraw::ParseCache cache_;
  primitives::EnginePrimitives made_, withoutConventions_, withConventions_;
  ldraw::LockedPrimitives lockedMade_, lockedWithout_, lockedWith_;
  ldraw::PartChecks checks_;
};

}  // namespace

std::vector<FileResult> CheckFiles(const std::vector<std::string>& files,
                                   const std::vector<std::string>& libraries,
                                   const CheckRequest& request) {
  Shared shared(libraries);
  std::vector<FileResult> results(files.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each thread keeps its own folder listings. Out of memory beyond one
    // file's check, a thread stops; what it did not check is said below.
    try {
      ldraw::Resolver resolver = shared.MakeResolver();
      for (size_t i = next++; i < files.size(); i = next++)
        results[i] = shared.Check(files[i], resolver, request);
    } catch (const std::bad_alloc&) {
    }
  };
  const size_t threads = std::min<size_t>(request.threads ? request.threads : UsableCpus(),
                                          std::max<size_t>(1, files.size()));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  // A thread the system cannot start (no memory for its stack, a process
  // limit) leaves the work to those that did start.
  try {
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  work();
  for (std::thread& t : pool) t.join();
  pool.clear();
  // What ran out of memory among many threads is tried again on this one
  // alone, once the others are gone.
  try {
    ldraw::Resolver resolver = shared.MakeResolver();
    for (size_t i = 0; i < files.size(); ++i)
      if (!results[i].report && (results[i].error.empty() || results[i].error == kNoMemory))
        results[i] = shared.Check(files[i], resolver, request);
  } catch (const std::bad_alloc&) {
  }
  for (size_t i = 0; i < files.size(); ++i)
    if (!results[i].report && results[i].error.empty())
      results[i] = {files[i], std::nullopt, kNoMemory};
  return results;
}

}  // namespace quillon::checker
