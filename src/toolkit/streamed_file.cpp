#include "toolkit/streamed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "toolkit/atomic_file.h"
#include "toolkit/atomic_file_steps.h"
#include "toolkit/output_buffer.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using namespace atomic_steps;

// Files a batch puts in place at a time: each waiting temporary is one the
// termination handler must know.
constexpr size_t kMostWaiting = kMostPendingTemporaries / 2;

std::string FailureText(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

int CloseFile(int fd) { return ::close(fd) != 0 && errno != EINTR ? errno : 0; }

}  // namespace

struct DurableFiles::Waiting {
  std::string temporary, target, path, label;
  fs::path folder;
  dev_t device = 0;
};

struct StreamedFile::State {
  enum class Way { Kept, InPlace, Temporary };

  std::string path, target, temporary;
  fs::path folder;
  DurableFiles* group = nullptr;
  Way way = Way::Kept;
  int fd = -1;
  std::string kept;
  std::optional<OutputBuffer> out;
  dev_t device = 0;

  void Open();
  bool OpenTemporary(const struct stat* replaced);
};

// Decides as WriteFileAtomically does how the name is written; every case
// that does not end in a temporary file or a device is kept for the end.
void StreamedFile::State::Open() {
  struct stat named {};
  const bool exists = ::stat(path.c_str(), &named) == 0;
  if (exists && S_ISDIR(named.st_mode)) return;
  if (exists && !S_ISREG(named.st_mode)) {
    fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) way = Way::InPlace;
    return;
  }
  if (FollowLinks(path, target) != 0) return;
  struct stat found {};
  const bool targetExists = ::stat(target.c_str(), &found) == 0;
  if (exists && (!targetExists || found.st_dev != named.st_dev || found.st_ino != named.st_ino))
    return;
  if (exists && (RefusalToWrite(target) != 0 || KeepsItsInode(found))) return;
  if (OpenTemporary(exists ? &found : nullptr)) way = Way::Temporary;
}

bool StreamedFile::State::OpenTemporary(const struct stat* replaced) {
  const fs::path parent = fs::path(target).parent_path();
  folder = parent.empty() ? fs::path(".") : parent;
  std::string pattern = (folder / ".quillon-XXXXXX").string();
  fd = CreateTemporary(pattern);
  if (fd < 0) return false;
  temporary = pattern;
  const bool given = replaced ? GiveOwnerAndPermissions(fd, target, *replaced) : true;
  if (!replaced) GiveNewFilePermissions(fd);
  struct stat made {};
  if (given && ::fstat(fd, &made) == 0) {
    device = made.st_dev;
    return true;
  }
  CloseFile(fd);
  fd = -1;
  FinishTemporary(temporary, target, EPERM);  // removes it
  temporary.clear();
  return false;
}

StreamedFile::StreamedFile(std::string path, DurableFiles* group) : state_(new State) {
  state_->path = std::move(path);
  state_->group = group;
  state_->Open();
  if (state_->way != State::Way::Kept) state_->out.emplace(state_->fd);
}

StreamedFile::~StreamedFile() {
  State& s = *state_;
  if (s.fd >= 0) CloseFile(s.fd);
  if (!s.temporary.empty()) FinishTemporary(s.temporary, s.target, ECANCELED);
}

void StreamedFile::Write(std::string_view text) {
  if (state_->out)
    state_->out->Write(text);
  else
    state_->kept.append(text);
}

bool StreamedFile::Finish(std::string& error) {
  State& s = *state_;
  if (s.way == State::Way::Kept) return WriteFileAtomically(s.path, s.kept, error);
  int failure = s.out->Flush();
  const bool waits = s.way == State::Way::Temporary && s.group && failure == 0;
  if (s.way == State::Way::Temporary && !waits && failure == 0 && ::fsync(s.fd) != 0)
    failure = errno;
  const int closing = CloseFile(s.fd);
  s.fd = -1;
  if (failure == 0) failure = closing;
  if (waits && failure == 0) {
    s.group->Add({s.temporary, s.target, s.path, s.group->label_, s.folder, s.device});
    s.temporary.clear();
    return true;
  }
  if (s.way == State::Way::Temporary) {
    failure = FinishTemporary(s.temporary, s.target, failure);
    s.temporary.clear();
    if (failure == 0) SyncFolder(s.folder);
  }
  if (failure != 0) error = FailureText(s.path, failure);
  return failure == 0;
}

DurableFiles::DurableFiles() = default;

DurableFiles::~DurableFiles() {
  for (const Waiting& file : waiting_) FinishTemporary(file.temporary, file.target, ECANCELED);
}

bool DurableFiles::Full() const { return waiting_.size() >= kMostWaiting; }

void DurableFiles::Add(Waiting waiting) { waiting_.push_back(std::move(waiting)); }

namespace {

int SyncFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Makes the temporaries' data durable: one syncfs for each file system they
// are on, or, where that fails, a sync of each file. For each file, 0 or the
// error that leaves it unsynced.
std::vector<int> SyncAll(const std::vector<DurableFiles::Waiting>& files) {
  std::set<dev_t> synced, failed;
  for (const DurableFiles::Waiting& file : files) {
    if (synced.count(file.device) || failed.count(file.device)) continue;
    const int fd = ::open(file.temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool done = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    (done ? synced : failed).insert(file.device);
  }
  std::vector<int> errors;
  for (const DurableFiles::Waiting& file : files)
    errors.push_back(failed.count(file.device) ? SyncFile(file.temporary) : 0);
  return errors;
}

}  // namespace

std::vector<DurableFiles::Failure> DurableFiles::Commit() {
  std::vector<Failure> failures;
  std::vector<Waiting> files = std::move(waiting_);
  waiting_.clear();
  const std::vector<int> unsynced = SyncAll(files);
  std::set<fs::path> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    const Waiting& file = files[i];
    // A file whose data may not be on the disk yet keeps the old one.
    const int error = FinishTemporary(file.temporary, file.target, unsynced[i]);
    if (error == 0)
      folders.insert(file.folder);
    else
      failures.push_back({file.label, FailureText(file.path, error)});
  }
  for (const fs::path& folder : folders) SyncFolder(folder);
  return failures;
}

}  // namespace quillon
