// The parts of the system services that each system does its own way: the
// user's folders, the clock, the search path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The value of an environment variable, empty when it is not set.
std::string Environment(const char* name);
// The user's home folder; the current folder only when none is known.
std::string HomeFolder();
// The local time in a strftime format.
std::string LocalTimeText(const char* format);
// Whether a program of this name is found as a shell (or Windows) would.
bool IsProgramOnPath(std::string_view name);
// Where an LDraw library is usually found, in the order to try them.
std::vector<std::string> UsualLibraryFolders();
// The folder of the running executable.
std::string ExecutableFolder();
// $QUILLON_CONFIG_DIR, else $XDG_CONFIG_HOME/quillon, else ~/.config/quillon.
std::string SettingsFolderFromEnvironment();
// $XDG_RUNTIME_DIR/quillon, else ~/.cache/quillon (the home folder is $HOME,
// else the user database's).
std::string PrivateFolderFromEnvironment();
// The private folder above, created when missing, when it is a real folder
// of this user's with the mode 0700 (a mode it has lost is given back);
// otherwise a fresh private folder ($TMPDIR or /tmp, quillon-XXXXXX).
std::string PrivatePreviewFolder();
// Whether the process may create files in `folder`.
bool FolderIsWritable(const std::string& folder);
// Whether `folder` belongs to the system rather than to the user who runs
// the program: on POSIX a folder in the system's own tree (/usr, /bin,
// /sbin, /lib..., /opt, /etc, /boot, /snap; links followed) or one owned by
// someone else; on Windows one in Program Files or the Windows folder.
// Nothing is written there, whoever may write it (root among them).
bool IsSystemFolder(const std::string& folder);

}  // namespace quillon
