#include "toolkit/system_services.h"

#include <charconv>
#include <clocale>
#include <filesystem>

#include "toolkit/path_text.h"
#include "toolkit/system_folders.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr int kMostPreviewNumbers = 999;
constexpr std::string_view kClaimPrefix = ".quillon-preview-";
constexpr std::string_view kClaimSuffix = ".lock";

std::string ClaimPath(const std::string& folder, int number) {
  return folder + "/" + std::string(kClaimPrefix) + std::to_string(number) +
         std::string(kClaimSuffix);
}

// The number a claim file's name holds, or 0 for any other name.
int ClaimedNumber(std::string_view name) {
  if (!name.starts_with(kClaimPrefix) || !name.ends_with(kClaimSuffix)) return 0;
  name.remove_prefix(kClaimPrefix.size());
  name.remove_suffix(kClaimSuffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  const bool whole = error == std::errc() && end == name.data() + name.size() && !name.empty();
  return whole && number >= 1 && number <= kMostPreviewNumbers ? number : 0;
}

}  // namespace

SystemServices::~SystemServices() {
  previewClaim_.reset();
  // A fresh folder goes with the program, the origin markers in it too (its
  // preview files went before). Nobody else may write in it.
  std::error_code ignored;
  if (freshPreviewFolder_) fs::remove_all(PathOf(*previewFolder_), ignored);
}

int32_t SystemServices::StartProgram(std::string_view commandLine) {
  return children_.Start(commandLine);
}

bool SystemServices::CloseProgram(int32_t id) { return children_.Close(id); }

std::string SystemServices::LocaleQuarterText() { return LocaleQuarterFromEnvironment(); }

std::string LocaleQuarterFromEnvironment() {
  // Read from the locale's decimal point without formatting anything through it.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  std::string symbol = ".";
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && *conv->decimal_point) symbol = conv->decimal_point;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return "0" + symbol + "25";
}

std::string SystemServices::ShortDateText() { return LocalTimeText("%Y-%m-%d"); }
std::string SystemServices::TimeText() { return LocalTimeText("%H:%M:%S"); }

std::string SystemServices::ProgramFolder() { return ExecutableFolder(); }

bool IsOwnProgramFolder(const std::string& folder) {
  return FolderIsWritable(folder) && !IsSystemFolder(folder);
}

std::string SystemServices::SettingsFolder() {
  const std::string folder = SettingsFolderFromEnvironment();
  std::error_code ignored;
  fs::create_directories(PathOf(folder), ignored);
  return folder;
}

std::string SystemServices::PreviewFolder() {
  if (!previewFolder_) {
    const std::string program = ProgramFolder();
    if (IsOwnProgramFolder(program)) {
      previewFolder_ = program;
    } else {
      previewFolder_ = PrivatePreviewFolder();
      freshPreviewFolder_ = *previewFolder_ != PrivateFolderFromEnvironment();
    }
  }
  return *previewFolder_;
}

int SystemServices::PreviewNumber() {
  if (!previewNumber_) {
    // A number is claimed by a lock held for the program's life: two running
    // programs never share one, and one that ends frees its number.
    const std::string folder = PreviewFolder();
    previewNumber_ = 1;
    for (int n = 1; n <= kMostPreviewNumbers; ++n) {
      FileLock claim(ClaimPath(folder, n), std::chrono::milliseconds(0));
      if (claim.Held()) {
        previewNumber_ = n;
        previewClaim_ = std::move(claim);
        break;
      }
      // No lock file can be made: the preview files cannot be written either.
      if (!claim.Busy()) break;
    }
  }
  return *previewNumber_;
}

void SystemServices::RemoveLeftPreviewFiles(
    const std::function<std::vector<std::string>(int)>& filesOf) {
  const std::string folder = PreviewFolder();
  std::vector<int> claimed;
  std::error_code error;
  for (fs::directory_iterator entry(PathOf(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    if (const int number = ClaimedNumber(NameOf(entry->path().filename())))
      claimed.push_back(number);
  }
  for (const int number : claimed) {
    // Held while its files go, so that no window starting now takes the
    // number meanwhile; the claim file goes when it is let go.
    FileLock claim(ClaimPath(folder, number), std::chrono::milliseconds(0));
    if (!claim.Held()) continue;  // a living program's
    std::error_code ignored;
    for (const std::string& file : filesOf(number)) fs::remove(PathOf(file), ignored);
  }
}

std::string SystemServices::DefaultDataFolder() {
  const std::string program = ProgramFolder();
  return IsOwnProgramFolder(program) ? program : HomeFolder();
}

std::string SystemServices::HomeFolder() { return quillon::HomeFolder(); }

bool SystemServices::ProgramOnPath(std::string_view name) { return IsProgramOnPath(name); }

}  // namespace quillon
