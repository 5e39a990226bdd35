#include "toolkit/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quillon {
namespace {

// Whether the open lock file is still the file at `path`: a holder that
// released it meanwhile removed it, and a new one may stand there.
bool StillNamed(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

int Lock(const std::string& path, FileLock::Wait wait, bool& busy) {
  const int operation = LOCK_EX | (wait == FileLock::Wait::Never ? LOCK_NB : 0);
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    int locked = 0;
    do {
      locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      busy = errno == EWOULDBLOCK;
      ::close(fd);
      return -1;
    }
    if (StillNamed(fd, path)) return fd;
    ::close(fd);
  }
}

}  // namespace

FileLock::FileLock(std::string path, Wait wait) : path_(std::move(path)) {
  fd_ = Lock(path_, wait, busy_);
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), busy_(other.busy_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    busy_ = other.busy_;
  }
  return *this;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still locked: whoever waits on this file sees it go.
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace quillon
