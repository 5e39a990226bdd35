#include "toolkit/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "toolkit/atomic_file_steps.h"
#include "toolkit/file_attributes.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using namespace atomic_steps;

// The content in pieces that are written one after the other.
using Pieces = std::initializer_list<std::string_view>;

int WritePiecesTo(int fd, Pieces pieces) {
  for (std::string_view piece : pieces)
    if (const int error = quillon::WriteAllTo(fd, piece)) return error;
  return 0;
}

constexpr int kMostLinks = 40;  // as the kernel follows them
constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary files writes have under way, for the termination handler:
// plain copies of their names, since a signal handler may not touch a
// std::string. A batch keeps many until it puts them in place together.
char* pendingTemporaries[kMostPendingTemporaries];

void OnTermination(int signal) {
  for (char* name : pendingTemporaries)
    if (name) ::unlink(name);
  // The handler was reset to the default: the signal ends the process once
  // this returns.
  ::raise(signal);
}

// Why a write failed: the error of the call that failed, and the folder when
// it was the folder that refused the temporary file.
struct Outcome {
  int error = 0;
  std::string folder;
};

std::string Failure(const std::string& path, const Outcome& outcome) {
  const std::string reason = std::strerror(outcome.error);
  if (!outcome.folder.empty())
    return "cannot write " + path + ": cannot create a file in " + outcome.folder + ": " + reason;
  return "cannot write " + path + ": " + reason;
}

size_t TotalSize(Pieces content) {
  size_t size = 0;
  for (std::string_view piece : content) size += piece.size();
  return size;
}

// Writes into what the name denotes, without creating or renaming anything.
int WriteInPlace(const std::string& path, Pieces content, bool truncate) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
  if (fd < 0) return errno;
  int error = WritePiecesTo(fd, content);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// Rewrites a regular file through its own inode, so that its links, owner,
// group, ACL and attributes stay. The text is written over the old one and
// the rest cut off, so the file is never seen empty.
int RewriteInPlace(const std::string& path, Pieces content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno;
  int error = WritePiecesTo(fd, content);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(TotalSize(content))) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

}  // namespace

namespace atomic_steps {

// The name the chain of symbolic links starting at `path` ends at: the first
// name that is no link (it need not exist).
int FollowLinks(const std::string& path, std::string& target) {
  std::string current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current;
      return 0;
    }
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error) return error.value();
    current =
        next.is_absolute() ? next.string() : (fs::path(current).parent_path() / next).string();
  }
  return ELOOP;
}

// The usual permissions of a new file.
void GiveNewFilePermissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// The temporary file, created private, gets the owner and group, the
// extended attributes (the ACL among them) and the permissions of the file it
// replaces, in that order: a change of owner drops some attributes, and the
// mode is set last so that the private mode holds until the ACL is in place.
// False when the attributes cannot be given (the file is then written in
// place, so that no permission widens).
bool GiveOwnerAndPermissions(int fd, const std::string& target, const struct stat& replaced) {
  if ((replaced.st_uid != ::geteuid() || replaced.st_gid != ::getegid()) &&
      ::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    // Only root may give a file away; anyone else keeps what the system allows.
  }
  if (!CopyExtendedAttributes(target, fd)) return false;
  ::fchmod(fd, replaced.st_mode & 07777);
  return true;
}

TerminationHeld::TerminationHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kTerminationSignals) sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

TerminationHeld::~TerminationHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int CreateTemporary(std::string& pattern) {
  TerminationHeld held;
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  for (char*& slot : pendingTemporaries)
    if (!slot) {
      slot = ::strdup(pattern.c_str());
      break;
    }
  return fd;
}

void ForgetTemporary(const std::string& temporary) {
  for (char*& slot : pendingTemporaries)
    if (slot && temporary == slot) {
      char* name = slot;
      slot = nullptr;
      std::free(name);
      return;
    }
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the file is in place: a folder that cannot sync changes nothing
  ::close(fd);
}

int FinishTemporary(const std::string& temporary, const std::string& target, int error) {
  TerminationHeld held;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  ForgetTemporary(temporary);
  return error;
}

// A file with other names, or one of another user's that this user may
// write, is rewritten through its inode: a new file would part it from its
// other names, or take it over.
bool KeepsItsInode(const struct stat& file) {
  return file.st_nlink > 1 || (::geteuid() != 0 && file.st_uid != ::geteuid());
}

}  // namespace atomic_steps

namespace {

// The folder does not let this process make or rename files (a read-only or
// sticky folder), which says nothing about writing the file itself.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM; }

// Marks a temporary file whose attributes could not be given.
constexpr int kAttributesRefused = -1;

// Writes a temporary file beside `target` and renames it over the target.
int WriteTemporary(const std::string& target, const fs::path& folder, const struct stat* replaced,
                   Pieces content) {
  std::string pattern = (folder / ".quillon-XXXXXX").string();
  const int fd = CreateTemporary(pattern);
  if (fd < 0) return errno;
  int error = WritePiecesTo(fd, content);
  if (error == 0 && !replaced) GiveNewFilePermissions(fd);
  if (error == 0 && replaced && !GiveOwnerAndPermissions(fd, target, *replaced))
    error = kAttributesRefused;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  error = FinishTemporary(pattern, target, error);
  if (error == 0) SyncFolder(folder);
  return error;
}

// Replaces the target with a temporary file; where the folder refuses one,
// or the file's attributes cannot go with it, an existing file is written in
// place instead.
Outcome ReplaceFile(const std::string& target, const struct stat* replaced, Pieces content) {
  const fs::path parent = fs::path(target).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const int error = WriteTemporary(target, folder, replaced, content);
  if (error == 0) return {};
  if (error == kAttributesRefused) return {RewriteInPlace(target, content), {}};
  if (!FolderRefuses(error)) return {error, {}};
  if (replaced && RewriteInPlace(target, content) == 0) return {};
  return {error, folder.string()};
}

Outcome Write(const std::string& path, Pieces content) {
  struct stat named {};
  const bool exists = ::stat(path.c_str(), &named) == 0;
  if (exists && S_ISDIR(named.st_mode)) return {EISDIR, {}};
  if (exists && !S_ISREG(named.st_mode)) return {WriteInPlace(path, content, false), {}};
  std::string target;
  if (const int error = FollowLinks(path, target)) return {error, {}};
  struct stat found {};
  const bool targetExists = ::stat(target.c_str(), &found) == 0;
  // A link that the system resolves to a file no path names (as
  // /proc/self/fd/1 does for an open file): only writing through it reaches it.
  if (exists && (!targetExists || found.st_dev != named.st_dev || found.st_ino != named.st_ino))
    return {WriteInPlace(path, content, true), {}};
  if (exists) {
    if (const int refused = RefusalToWrite(target)) return {refused, {}};
    if (KeepsItsInode(found)) return {RewriteInPlace(target, content), {}};
  }
  return ReplaceFile(target, exists ? &found : nullptr, content);
}

}  // namespace

// A write that takes nothing would leave errno as an earlier call left it.
int WriteAllTo(int fd, std::string_view content) {
  size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<size_t>(n);
  }
  return 0;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  return WriteFileAtomically(path, {content}, error);
}

bool WriteFileAtomically(const std::string& path, std::initializer_list<std::string_view> pieces,
                         std::string& error) {
  const Outcome outcome = Write(path, pieces);
  if (outcome.error != 0) error = Failure(path, outcome);
  return outcome.error == 0;
}

int RefusalToWrite(const std::string& path) {
  struct stat info {};
  // Root may write any file, and renaming over one needs no right to it: the
  // owner's write bit is what says a file may change.
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
    return EACCES;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

void RemoveTemporaryFileOnTermination() {
  struct sigaction action {};
  action.sa_handler = OnTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int signal : kTerminationSignals) ::sigaction(signal, &action, nullptr);
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace quillon
