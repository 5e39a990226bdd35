// The Windows side of the lock: LockFileEx on a lock file of its own. The
// file is opened without FILE_SHARE_DELETE, so the holder's removal on
// release succeeds only when nobody else has it open; a taker therefore
// never holds a file that no longer has the name.
#include "toolkit/file_lock.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "toolkit/windows_support.h"

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// The open lock file as a C runtime descriptor (which owns the handle), or -1.
int FileLock::Take(const std::string& path, std::chrono::milliseconds limit, bool& busy) {
  const std::wstring wide = WideText(path);
  const Clock::time_point deadline = Clock::now() + limit;
  HANDLE file =
      ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  DWORD step = 1;
  for (;;) {
    OVERLAPPED start{};
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
      break;
    if (::GetLastError() != ERROR_LOCK_VIOLATION || Clock::now() >= deadline) {
      busy = ::GetLastError() == ERROR_LOCK_VIOLATION;
      ::CloseHandle(file);
      return -1;
    }
    ::Sleep(step);
    step = std::min<DWORD>(step * 2, 32);
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR);
  if (fd < 0) ::CloseHandle(file);
  return fd;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Closing the handle lets the lock go; the file goes unless someone has it
  // open, waiting for it.
  ::_close(fd_);
  fd_ = -1;
  ::DeleteFileW(WideText(path_).c_str());
}

}  // namespace quillon
