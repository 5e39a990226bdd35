#include "toolkit/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <ctime>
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

using Clock = std::chrono::steady_clock;

// Pauses the wait for a lock: short at first, longer as the wait goes on.
void Pause(std::chrono::milliseconds& step) {
  const timespec pause{0, static_cast<long>(std::chrono::nanoseconds(step).count())};
  ::nanosleep(&pause, nullptr);
  step = std::min(step * 2, std::chrono::milliseconds(32));
}

// Takes the lock on the open file within the deadline; EWOULDBLOCK when
// someone else held it throughout. A termination signal does not end the
// wait: a window told to end still saves its settings, and the holder (the
// other window, told to end by the same signal) lets go in a moment.
int TakeLock(int fd, Clock::time_point deadline) {
  std::chrono::milliseconds step(1);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    if (Clock::now() >= deadline) return EWOULDBLOCK;
    Pause(step);
  }
}

}  // namespace

int FileLock::Take(const std::string& path, std::chrono::milliseconds limit, bool& busy) {
  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (const int error = TakeLock(fd, deadline)) {
      busy = error == EWOULDBLOCK;
      ::close(fd);
      return -1;
    }
    if (StillNamed(fd, path)) return fd;
    ::close(fd);
  }
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still locked: whoever waits on this file sees it go.
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace quillon
