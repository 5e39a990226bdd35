/*
 * Answers the test support questions for a POSIX system and runs programs through the shell, with
 * output and errors redirected to files.
 */
#include "platform_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace quillon::testing {
namespace {

std::string ShellQuoted(const std::string& arg) {
  std::string quoted = "'";
  // A quote inside the argument closes the string, adds an escaped quote and reopens it: it's
  // becomes 'it'\''s'.
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

const char* const kNoSettingsFolder = "/dev/null/no-settings";

bool RunningAsRoot() { return ::geteuid() == 0; }
bool HasPosixShell() { return true; }
bool FoundNamesUseSlashes() { return true; }
bool PermissionsCanHideFiles() { return true; }

std::string FreshTemporaryName(const std::string& prefix) {
  // mkstemp fills in the X's in place and creates the file, which claims the name.
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  ::close(::mkstemp(pattern.data()));
  return pattern;
}

int RunAndWait(const std::string& program, const std::vector<std::string>& args,
               const std::string& environment, const std::string& outputPath,
               const std::string& errorPath) {
  // The assignments stay unquoted so that the shell reads them as variables for this command.
  std::string command = environment + " " + ShellQuoted(program);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + outputPath + " 2>" + errorPath;
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace quillon::testing
