#include "preview/preview_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "toolkit/atomic_file.h"

namespace quillon {

std::optional<std::string> WritePreviewFile(const std::string& path,
                                            std::initializer_list<std::string_view> pieces,
                                            const std::atomic<bool>* stop) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
  int error = 0;
  for (std::string_view piece : pieces) {
    while (error == 0 && !piece.empty()) {
      if (stop && stop->load()) break;
      const std::string_view part = piece.substr(0, kPreviewPart);
      error = WriteAllTo(fd, part);
      piece.remove_prefix(part.size());
    }
  }
  ::close(fd);
  if (error != 0) return "cannot write " + path + ": " + std::strerror(error);
  return std::nullopt;
}

PreviewWriter::~PreviewWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PreviewWriter::Write(std::vector<File> files) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(files);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  changed_.notify_all();
}

void PreviewWriter::Abandon() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  abandoning_ = true;
  changed_.wait(lock, [this] { return !writing_; });
  abandoning_ = false;
}

void PreviewWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<PreviewWriter::Failure> PreviewWriter::TakeFailure() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void PreviewWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Sets that wait are written before the thread stops.
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;
    std::vector<File> files = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    std::optional<Failure> failure;
    for (File& file : files) {
      if (abandoning_) break;
      const std::string_view text = file.text ? std::string_view(*file.text) : std::string_view();
      if (std::optional<std::string> error =
              WritePreviewFile(file.path, {text, file.tail}, &abandoning_)) {
        failure = Failure{file.failure, *error};
        break;
      }
    }
    // The texts are let go before the window hears the set is written.
    files.clear();
    lock.lock();
    if (failure && !failure_) failure_ = std::move(failure);
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace quillon
