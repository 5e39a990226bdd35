// What happened to the files of a folder, through inotify: a test counts the
// writes of a file or waits, without a clock, until a file is opened.
//
// The kernel merges an event into the one before it when both are alike and
// unread: to count writes, watch other events too (the temporary files'
// creation) so that two renames never follow each other in the queue.
#pragma once

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace quillon::testing {

class FileEvents {
 public:
  // Watches `path` (a folder or a file) for the events in `mask`.
  FileEvents(const std::string& path, uint32_t mask) : fd_(::inotify_init1(IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, path.c_str(), mask);
  }
  ~FileEvents() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileEvents(const FileEvents&) = delete;
  FileEvents& operator=(const FileEvents&) = delete;

  int Fd() const { return fd_; }

  // The events so far of a kind in `mask` that name `name` (in a watched
  // folder), without waiting.
  int Count(const std::string& name, uint32_t mask = IN_ALL_EVENTS) {
    ::fcntl(fd_, F_SETFL, O_NONBLOCK);
    int count = 0;
    alignas(inotify_event) char buffer[8192];
    ssize_t n = 0;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && name == event->name && (event->mask & mask) != 0) ++count;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return count;
  }

 private:
  int fd_;
};

}  // namespace quillon::testing
