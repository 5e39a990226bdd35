#include "preview/preview_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <utility>
#ifdef _WIN32
#include <chrono>
#include <thread>
#endif

#include "toolkit/atomic_file.h"
#include "toolkit/file_access.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::string Failed(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

// A preview file comes into being whole: its text goes to a file beside it,
// which then takes its name, so that a viewer never reads part of a text.
// It needs to be whole, not durable: nothing is synced. A link planted
// under its name is refused rather than followed or replaced, and so is a
// file that may not be written.
class WholeFile {
 public:
  explicit WholeFile(std::string path) : path_(std::move(path)), temporary_(PartFilePath(path_)) {}
  ~WholeFile() {
    if (fd_ >= 0) CloseFile(fd_);
    if (!finished_) {
      std::error_code ignored;
      fs::remove(temporary_, ignored);
    }
  }
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // 0, or why the file cannot be written.
  int Open() {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path_, error);
    if (fs::is_symlink(status)) return ELOOP;
    if (fs::exists(status))
      if (const int refusal = RefusalToWrite(path_)) return refusal;
    fd_ = OpenForWriting(temporary_);
    return fd_ < 0 ? errno : 0;
  }
  int Write(std::string_view part) { return WriteAllTo(fd_, part); }
  // The text takes the file's name: 0, or why not.
  int Finish() {
    CloseFile(fd_);
    fd_ = -1;
    std::error_code error;
    fs::rename(temporary_, path_, error);
#ifdef _WIN32
    // Windows cannot replace a file while a reader holds it open; a viewer
    // holds a preview only while it reads it, so the rename is tried again.
    for (int tries = 0; error && tries < 200; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      fs::rename(temporary_, path_, error);
    }
#endif
    finished_ = !error;
    return error.value();
  }

 private:
  std::string path_, temporary_;
  int fd_ = -1;
  bool finished_ = false;
};

}  // namespace

std::string PartFilePath(const std::string& path) {
  const fs::path p(path);
  return (p.parent_path() / ("." + p.filename().string() + ".part")).string();
}

std::optional<std::string> WritePreviewFile(const std::string& path,
                                            std::initializer_list<std::string_view> pieces) {
  WholeFile file(path);
  int error = file.Open();
  for (std::string_view piece : pieces)
    if (error == 0) error = file.Write(piece);
  if (error == 0) error = file.Finish();
  if (error != 0) return Failed(path, error);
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
  {
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    ++abandoned_;
  }
  // Taken away here, on the caller's thread: once this returns the caller
  // holds the only share of its text.
  std::vector<std::shared_ptr<const std::string>> texts;
  {
    const std::lock_guard lock(textMutex_);
    texts.swap(texts_);
  }
}

void PreviewWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<PreviewWriter::Failure> PreviewWriter::TakeFailure() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

std::optional<std::string> PreviewWriter::WriteFile(const File& file, size_t index, uint64_t set) {
  WholeFile whole(file.path);
  int error = whole.Open();
  if (error != 0) return Failed(file.path, error);
  for (size_t done = 0;;) {
    const std::lock_guard lock(textMutex_);
    if (abandoned_ != set || index >= texts_.size() || !texts_[index]) break;
    const std::string_view rest = std::string_view(*texts_[index]).substr(done);
    const std::string_view part = rest.substr(0, kPreviewPart);
    error = whole.Write(part);
    done += part.size();
    if (error != 0 || part.size() == rest.size()) break;
  }
  // A set given up leaves the file as it was, whole.
  if (abandoned_ != set) return std::nullopt;
  if (error == 0) error = whole.Write(file.tail);
  if (error == 0) error = whole.Finish();
  if (error != 0) return Failed(file.path, error);
  return std::nullopt;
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
    const uint64_t set = abandoned_;
    {
      const std::lock_guard texts(textMutex_);
      for (File& file : files) texts_.push_back(std::move(file.text));
    }
    lock.unlock();
    std::optional<Failure> failure;
    for (size_t i = 0; i < files.size() && abandoned_ == set; ++i) {
      if (std::optional<std::string> error = WriteFile(files[i], i, set)) {
        failure = Failure{files[i].failure, *error};
        break;
      }
    }
    {
      const std::lock_guard texts(textMutex_);
      texts_.clear();
    }
    lock.lock();
    if (failure && !failure_) failure_ = std::move(failure);
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace quillon
