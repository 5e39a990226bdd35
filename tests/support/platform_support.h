// What the tests ask of the system they run on.
#pragma once

#include <string>
#include <vector>

namespace quillon::testing {

// Permission tests mean nothing to a user who may write anywhere.
bool RunningAsRoot();

// Whether /bin/sh runs scripts (not on Windows, where tests that stand in
// a script for a program are skipped).
bool HasPosixShell();

// Whether the names found in a folder are joined with "/" (on Windows with
// "\\"), for tests that expect the names as a POSIX system writes them.
bool FoundNamesUseSlashes();

// Whether a file's permissions can make it unreadable to its owner.
bool PermissionsCanHideFiles();

// A settings folder that can never be made, for runs without settings.
extern const char* const kNoSettingsFolder;

// A name in the temporary folder that no file has; the file is created empty.
std::string FreshTemporaryName(const std::string& prefix);

// Runs `program` with `args`, the assignments in `environment` ("A=1 B=2",
// blank-separated) added to its environment, standard output and error into
// the files named; returns its exit status, or -1 when it did not exit.
int RunAndWait(const std::string& program, const std::vector<std::string>& args,
               const std::string& environment, const std::string& outputPath,
               const std::string& errorPath);

}  // namespace quillon::testing
