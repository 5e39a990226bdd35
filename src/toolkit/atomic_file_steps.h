// The steps a whole-or-nothing write is made of, shared by the write of a
// finished text (atomic_file.cpp) and the write of a text as it is made
// (streamed_file.cpp). Not for other callers.
#pragma once

#include <sys/stat.h>
#include <csignal>
#include <filesystem>
#include <string>

namespace quillon::atomic_steps {

// As many temporary files as may be under way at once and still be removed
// when the process is ended by a signal.
inline constexpr int kMostPendingTemporaries = 1024;

// Holds back the termination signals while a temporary file comes into being
// or goes, so that the handler always knows whether there is one.
class TerminationHeld {
 public:
  TerminationHeld();
  ~TerminationHeld();
  TerminationHeld(const TerminationHeld&) = delete;
  TerminationHeld& operator=(const TerminationHeld&) = delete;

 private:
  sigset_t previous_{};
};

// The name the chain of symbolic links starting at `path` ends at: the first
// name that is no link (it need not exist). 0 or the error.
int FollowLinks(const std::string& path, std::string& target);

// The usual permissions of a new file.
void GiveNewFilePermissions(int fd);

// The owner, group, extended attributes and permissions of the file a
// temporary file replaces; false when the attributes cannot be given.
bool GiveOwnerAndPermissions(int fd, const std::string& target, const struct stat& replaced);

// Creates the temporary file `pattern` names (its XXXXXX replaced), known to
// the termination handler until it is finished or forgotten; -1 and errno on
// failure.
int CreateTemporary(std::string& pattern);

// The termination handler no longer removes `temporary`.
void ForgetTemporary(const std::string& temporary);

// Makes the renames in `folder` durable.
void SyncFolder(const std::filesystem::path& folder);

// Renames the temporary file over the target when `error` is 0, else (or
// when the rename fails) removes it; the resulting error.
int FinishTemporary(const std::string& temporary, const std::string& target, int error);

// A file with other names, or one of another user's that this user may
// write, is rewritten through its inode.
bool KeepsItsInode(const struct stat& file);

}  // namespace quillon::atomic_steps
