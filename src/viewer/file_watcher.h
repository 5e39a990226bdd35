// Watches the files a model was read from and says when to read it again:
// after a rewrite in place or a replacement through a rename, once the
// changes have paused for a moment.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quillon::viewer {

class FileWatcher : public QObject {
  Q_OBJECT
 public:
  explicit FileWatcher(QObject* parent = nullptr);

  // Replaces the watched files, which were read from `readStart` on (see
  // Now()). Their folders are watched too, so that a file replaced by a
  // rename (or made anew) is noticed. A file that changed while it was read
  // asks for another reading at once.
  void Watch(const std::vector<std::string>& files, long long readStart);

  // The clock of file change times, in nanoseconds.
  static long long Now();

 signals:
  void Changed();

 private:
  // What identifies one state of a file: inode, size, time of change.
  using Stamp = std::tuple<bool, unsigned long, long long, long long>;
  static Stamp StampOf(const QString& path);

  void Noticed(const QString& path);
  void Settled();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  std::map<QString, Stamp> stamps_;
  bool readAgain_ = false;
};

}  // namespace quillon::viewer
