#include "viewer/file_watcher.h"

#include <sys/stat.h>
#include <time.h>
#include <QFileInfo>

namespace quillon::viewer {
namespace {

// Short enough for a reload well under a tenth of a second, long enough to
// gather the events of one write.
constexpr int kSettleMs = 5;
// File systems may stamp a change a few milliseconds early.
constexpr long long kStampSlackNs = 10'000'000;

}  // namespace

FileWatcher::FileWatcher(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &FileWatcher::Settled);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatcher::Noticed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::Noticed);
}

long long FileWatcher::Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void FileWatcher::Watch(const std::vector<std::string>& files, long long readStart) {
  readAgain_ = false;
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  stamps_.clear();
  QStringList paths, folders;
  for (const std::string& file : files) {
    const QString path = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    const Stamp stamp = StampOf(path);
    stamps_[path] = stamp;
    if (std::get<3>(stamp) >= readStart - kStampSlackNs) readAgain_ = true;
    paths << path;
    const QString folder = QFileInfo(path).absolutePath();
    if (!folders.contains(folder)) folders << folder;
  }
  if (!paths.isEmpty()) watcher_.addPaths(paths);
  if (!folders.isEmpty()) watcher_.addPaths(folders);
  if (readAgain_) settle_.start();
}

FileWatcher::Stamp FileWatcher::StampOf(const QString& path) {
  struct stat s {};
  if (stat(path.toLocal8Bit().constData(), &s) != 0) return {false, 0, 0, 0};
  return {true, static_cast<unsigned long>(s.st_ino), static_cast<long long>(s.st_size),
          static_cast<long long>(s.st_mtim.tv_sec) * 1000000000LL + s.st_mtim.tv_nsec};
}

void FileWatcher::Noticed(const QString&) { settle_.start(); }

// A folder changes for any file in it (the temporary files of other writers
// too): only a change to one of ours counts. A file replaced by a rename
// drops out of the watch; the reload watches it again.
void FileWatcher::Settled() {
  if (readAgain_) {
    readAgain_ = false;
    emit Changed();
    return;
  }
  for (const auto& [path, stamp] : stamps_) {
    if (StampOf(path) != stamp) {
      emit Changed();
      return;
    }
  }
}

}  // namespace quillon::viewer
