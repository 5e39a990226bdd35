#include "win32_viewer/file_poller.h"

#include <windows.h>

#include "toolkit/windows_support.h"

namespace quillon::win32_viewer {
namespace {

// File systems may stamp a change a little early.
constexpr int64_t kStampSlack = 100'000;  // 10 ms

int64_t Ticks(FILETIME t) {
  return static_cast<int64_t>(uint64_t{t.dwHighDateTime} << 32 | t.dwLowDateTime);
}

}  // namespace

int64_t FilePoller::Now() {
  FILETIME t;
  GetSystemTimePreciseAsFileTime(&t);
  return Ticks(t);
}

FilePoller::Stamp FilePoller::StampOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WideText(path).c_str(), GetFileExInfoStandard, &data))
    return {false, 0, 0};
  return {true, uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
          Ticks(data.ftLastWriteTime)};
}

void FilePoller::Watch(const std::vector<std::string>& files, int64_t readStart) {
  stamps_.clear();
  readAgain_ = changing_ = false;
  for (const std::string& file : files) {
    const Stamp stamp = StampOf(file);
    stamps_[file] = stamp;
    if (std::get<2>(stamp) >= readStart - kStampSlack) readAgain_ = true;
  }
}

bool FilePoller::Look() {
  if (readAgain_) {
    readAgain_ = false;
    return true;
  }
  bool changed = false;
  for (auto& [path, stamp] : stamps_) {
    const Stamp now = StampOf(path);
    if (now != stamp) {
      stamp = now;
      changed = true;
    }
  }
  // A writer may still be at it: read once the files held still for a look.
  if (changed) {
    changing_ = true;
    return false;
  }
  const bool settled = changing_;
  changing_ = false;
  return settled;
}

}  // namespace quillon::win32_viewer
