// Files on Windows through the wide-character calls, so that UTF-8 names
// reach the disk as they are; always in binary mode, so that CR LF stays.
#include "toolkit/file_access.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "toolkit/windows_support.h"

namespace quillon {
namespace {

// 100-nanosecond steps since 1601 as nanoseconds.
int64_t Nanoseconds(const FILETIME& time) {
  return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                              time.dwLowDateTime) *
         100;
}

int FillFromHandle(HANDLE file, FileFacts& facts) {
  switch (::GetFileType(file)) {
    case FILE_TYPE_CHAR:
      facts = {};
      facts.kind = FileKind::Device;
      return 0;
    case FILE_TYPE_PIPE:
      facts = {};
      facts.kind = FileKind::Fifo;
      return 0;
    default: break;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return LastErrorAsErrno();
  facts.kind =
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::Regular;
  facts.device = info.dwVolumeSerialNumber;
  facts.identity = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  facts.size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  facts.modified = Nanoseconds(info.ftLastWriteTime);
  facts.changed = facts.modified;
  return 0;
}

}  // namespace

int ExamineFile(const std::string& path, FileFacts& facts) {
  if (IsWindowsDeviceName(path)) {
    facts = {};
    facts.kind = FileKind::Device;
    return 0;
  }
  // Attributes only: a folder opens with backup semantics, and nothing is read.
  const HANDLE file = ::CreateFileW(WideText(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorAsErrno();
  const int error = FillFromHandle(file, facts);
  ::CloseHandle(file);
  return error;
}

int ExamineOpenFile(int fd, FileFacts& facts) {
  const auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) return EBADF;
  return FillFromHandle(file, facts);
}

int OpenForReading(const std::string& path) {
  return ::_wopen(WideText(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int OpenForWriting(const std::string& path) {
  return ::_wopen(WideText(path).c_str(),
                  _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

long ReadFrom(int fd, char* buffer, size_t bytes) {
  return ::_read(fd, buffer, static_cast<unsigned>(std::min<size_t>(bytes, 1u << 30)));
}

void CloseFile(int fd) { ::_close(fd); }

bool MayWrite(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideText(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    errno = LastErrorAsErrno();
    return false;
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    errno = EACCES;
    return false;
  }
  return true;
}

bool MayRead(const std::string& path) {
  const HANDLE file = ::CreateFileW(WideText(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = LastErrorAsErrno();
    return false;
  }
  ::CloseHandle(file);
  return true;
}

int ListFolder(const std::string& path, std::vector<std::string>& names) {
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(WideText(path + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return LastErrorAsErrno();
  struct Closer {
    HANDLE h;
    ~Closer() { ::FindClose(h); }
  } closer{search};
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8Text(name));
  } while (::FindNextFileW(search, &found));
  return ::GetLastError() == ERROR_NO_MORE_FILES ? 0 : LastErrorAsErrno();
}

}  // namespace quillon
