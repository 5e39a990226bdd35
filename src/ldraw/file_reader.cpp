#include "ldraw/file_reader.h"

#include <cerrno>
#include <cstring>

#include "ldraw/limits.h"
#include "toolkit/file_access.h"

namespace quillon::ldraw {
namespace {

const char* KindOf(FileKind kind) {
  switch (kind) {
    case FileKind::Folder: return "is a folder";
    case FileKind::Fifo: return "is a FIFO";
    case FileKind::Socket: return "is a socket";
    case FileKind::Device: return "is a device";
    default: return "is not a regular file";
  }
}

FileStamp StampFrom(const FileFacts& st) {
  return {st.device, st.identity, st.size, st.modified, st.changed};
}

ReadResult Fail(ReadFailure failure, std::string error) { return {failure, std::move(error), {}}; }

ReadFailure FailureOf(int error) {
  return error == ENOENT  ? ReadFailure::Missing
         : error == ELOOP ? ReadFailure::LinkLoop
                          : ReadFailure::Unreadable;
}

// The type and size, checked before a byte is read.
ReadResult Examine(const FileFacts& st) {
  if (st.kind != FileKind::Regular) return Fail(ReadFailure::NotAFile, KindOf(st.kind));
  if (st.size > kMaxFileBytes)
    return Fail(ReadFailure::TooLarge,
                std::to_string(st.size >> 20) + " MiB, more than the limit of 256 MiB");
  return {ReadFailure::None, "", StampFrom(st)};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) CloseFile(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ReadResult ReadLdrawFile(const std::string& path, std::string& text) {
  // The path is examined first, so that a device is never opened (opening
  // some has effects), and the open file again, in case it was replaced.
  FileFacts st;
  if (const int error = ExamineFile(path, st)) return Fail(FailureOf(error), std::strerror(error));
  if (ReadResult r = Examine(st); r.failure != ReadFailure::None) return r;
  // Non-blocking: a FIFO put in its place must not hang the open.
  const Descriptor fd(OpenForReading(path));
  if (fd.get() < 0) return Fail(FailureOf(errno), std::strerror(errno));
  if (const int error = ExamineOpenFile(fd.get(), st))
    return Fail(ReadFailure::Unreadable, std::strerror(error));
  ReadResult result = Examine(st);
  if (result.failure != ReadFailure::None) return result;
  // What the file holds as it was examined: one that grows meanwhile is
  // read to that size, so the limit holds.
  text.clear();
  text.resize(static_cast<size_t>(st.size));
  size_t have = 0;
  while (have < text.size()) {
    const long n = ReadFrom(fd.get(), text.data() + have, text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(ReadFailure::Unreadable, std::strerror(errno));
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  text.resize(have);
  return result;
}

bool StampOf(const std::string& path, FileStamp& stamp) {
  FileFacts st;
  if (ExamineFile(path, st) != 0 || st.kind != FileKind::Regular) return false;
  stamp = StampFrom(st);
  return true;
}

bool CanReadFile(const std::string& path, std::string& error) {
  FileFacts st;
  if (const int failure = ExamineFile(path, st)) {
    error = std::strerror(failure);
    return false;
  }
  if (ReadResult r = Examine(st); r.failure != ReadFailure::None) {
    error = r.error;
    return false;
  }
  if (!MayRead(path)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace quillon::ldraw
