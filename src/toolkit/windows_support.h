// What the Windows sides of the toolkit share: file names, which this
// program keeps in UTF-8, go to the system's wide-character calls as UTF-16,
// and the system's errors are told with the messages of the matching errno
// values, so that a failure reads the same as on Linux.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view wide);
// The errno value for a Windows error code (GetLastError()); EIO when none fits.
int ErrnoFromWindowsError(unsigned long windowsError);
// The errno value for the calling thread's last Windows error.
int LastErrorAsErrno();
// Windows names of devices ("NUL", "CON", "COM1", "\\.\pipe\x"...), which
// are written in place like Linux devices. The name may have a folder part
// and an extension, as "C:\out\nul.dat" still names NUL.
bool IsWindowsDeviceName(std::string_view path);
// The words joined into the command line CreateProcessW takes, each as the C
// runtime's parser reads it back: in double quotes when it has blanks or
// quotes, backslashes doubled only before a quote.
std::wstring WindowsCommandLine(const std::vector<std::string>& words);

}  // namespace quillon
