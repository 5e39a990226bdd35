// An advisory lock (flock) on a lock file of its own, held while the object
// lives. The lock file exists only while someone holds it: the holder removes
// it on release, and a taker checks that the file it locked is still the one
// the name denotes, so that removing it never lets two hold the same name.
#pragma once

#include <string>

namespace quillon {

class FileLock {
 public:
  enum class Wait { UntilFree, Never };

  // Takes the lock on `path`. Holds nothing when the lock file cannot be made
  // (a folder this process may not write), or, with Wait::Never, when someone
  // else holds it.
  FileLock(std::string path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Not held because someone else holds it (Wait::Never only).
  bool Busy() const { return busy_; }

 private:
  void Release();

  std::string path_;
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace quillon
