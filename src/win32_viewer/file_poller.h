// Says when to read a model again on Windows: the files it was read from
// are looked at a few times a second, and a change of size or time (a
// rewrite in place, or a replacement through a rename) asks for a reading
// once it has held still for one look.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quillon::win32_viewer {

class FilePoller {
 public:
  // How often the window looks, in milliseconds.
  static constexpr unsigned kIntervalMs = 100;

  // Replaces the watched files, which were read from `readStart` on (see
  // Now()). A file that changed while it was read asks for another reading
  // at the next look.
  void Watch(const std::vector<std::string>& files, int64_t readStart);
  // One look: true when the model is to be read again.
  bool Look();

  // The clock of file change times, in 100-nanosecond steps.
  static int64_t Now();

 private:
  // Whether the file is there, its size and its time of change.
  using Stamp = std::tuple<bool, uint64_t, int64_t>;
  static Stamp StampOf(const std::string& path);

  std::map<std::string, Stamp> stamps_;
  bool readAgain_ = false;
  bool changing_ = false;  // a change seen at the last look, not yet settled
};

}  // namespace quillon::win32_viewer
