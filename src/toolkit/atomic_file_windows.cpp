// The Windows side of writing a file whole: the temporary file beside the
// target is flushed to the disk and then takes the target's place with
// ReplaceFileW (which keeps the replaced file's attributes and security) or,
// for a new file, MoveFileExW. Devices (NUL, CON, COM1...) are written in
// place, and a read-only file is refused, as on Linux.
#include "toolkit/atomic_file.h"

#include <windows.h>

#include <io.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "toolkit/windows_support.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

using Pieces = std::initializer_list<std::string_view>;

// The temporary file a write has under way, for the console's Ctrl+C and
// close events, which arrive on a thread of their own: a plain buffer under a
// lock, so that the handler sees either no file or the whole name.
std::mutex pendingLock;
wchar_t pendingTemporary[MAX_PATH * 4];
bool temporaryPending = false;

BOOL WINAPI OnConsoleEvent(DWORD) {
  std::lock_guard<std::mutex> held(pendingLock);
  if (temporaryPending) ::DeleteFileW(pendingTemporary);
  temporaryPending = false;
  // Not handled: the next handler, the system's, ends the process.
  return FALSE;
}

std::string Failure(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // 0, or the error of closing.
  int Close() {
    if (!Open()) return 0;
    const bool closed = ::CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed ? 0 : LastErrorAsErrno();
  }

 private:
  HANDLE handle_;
};

int WritePiecesTo(HANDLE file, Pieces pieces) {
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(piece.size(), 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(file, piece.data(), chunk, &written, nullptr)) return LastErrorAsErrno();
      if (written == 0) return EIO;
      piece.remove_prefix(written);
    }
  }
  return 0;
}

int WriteInPlace(const std::wstring& path, Pieces content) {
  Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Open()) return LastErrorAsErrno();
  const int error = WritePiecesTo(file.get(), content);
  const int closing = file.Close();
  return error ? error : closing;
}

// A fresh file in `folder` that nobody else has: a new name until one is free.
HANDLE CreateTemporary(const fs::path& folder, std::wstring& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const unsigned tag =
        (::GetCurrentProcessId() * 2654435761u) ^ ::GetTickCount() ^ (counter++ * 40503u);
    wchar_t leaf[32];
    ::swprintf(leaf, 32, L".quillon-%06x", tag & 0xffffffu);
    name = (folder / leaf).wstring();
    std::lock_guard<std::mutex> held(pendingLock);
    HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      if (name.size() < std::size(pendingTemporary)) {
        std::wmemcpy(pendingTemporary, name.c_str(), name.size() + 1);
        temporaryPending = true;
      }
      return file;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

// Puts the temporary file in the target's place, or removes it on failure.
int FinishTemporary(const std::wstring& temporary, const std::wstring& target, bool replacing,
                    int error) {
  std::lock_guard<std::mutex> held(pendingLock);
  if (error == 0) {
    const bool replaced =
        (replacing && ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
        ::MoveFileExW(temporary.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) error = LastErrorAsErrno();
  }
  if (error != 0) ::DeleteFileW(temporary.c_str());
  temporaryPending = false;
  return error;
}

int ReplaceWhole(const std::wstring& target, bool replacing, Pieces content) {
  fs::path folder = fs::path(target).parent_path();
  if (folder.empty()) folder = L".";
  std::wstring temporary;
  Handle file(CreateTemporary(folder, temporary));
  if (!file.Open()) return LastErrorAsErrno();
  int error = WritePiecesTo(file.get(), content);
  if (error == 0 && !::FlushFileBuffers(file.get())) error = LastErrorAsErrno();
  if (const int closing = file.Close(); error == 0) error = closing;
  return FinishTemporary(temporary, target, replacing, error);
}

int Write(const std::string& path, Pieces content) {
  const std::wstring wide = WideText(path);
  if (IsWindowsDeviceName(path)) return WriteInPlace(wide, content);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return ErrnoFromWindowsError(error);
  }
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  // Replacing a read-only file would succeed; its attribute says no.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return EACCES;
  return ReplaceWhole(wide, exists, content);
}

}  // namespace

int RefusalToWrite(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideText(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrorAsErrno();
  return (attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? EACCES
                                                                                            : 0;
}

int WriteAllTo(int fd, std::string_view content) {
  while (!content.empty()) {
    const unsigned chunk = static_cast<unsigned>(std::min<size_t>(content.size(), 1u << 30));
    const int n = ::_write(fd, content.data(), chunk);
    if (n < 0) return errno;
    if (n == 0) return EIO;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  return WriteFileAtomically(path, {content}, error);
}

bool WriteFileAtomically(const std::string& path, std::initializer_list<std::string_view> pieces,
                         std::string& error) {
  const int failure = Write(path, pieces);
  if (failure != 0) error = Failure(path, failure);
  return failure == 0;
}

void RemoveTemporaryFileOnTermination() { ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace quillon
