// Runs the built quillon-gen (or another of our programs) with arguments and
// collects what it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform_support.h"

namespace quillon::testing {

struct GenResult {
  int status = -1;
  std::string out, err;
};

inline std::string ShellQuote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The generator under test: the one built beside the tests, unless
// $QUILLON_GEN names a copy (for a user who cannot reach the build folder).
inline std::string GenPath() {
  const char* copy = std::getenv("QUILLON_GEN");
  return copy && *copy ? copy : QUILLON_GEN_PATH;
}

// Runs a program in the C locale unless `env` says otherwise, and with no
// settings file unless `env` names a settings folder, so that results do not
// depend on the machine's locale or the user's settings. Standard output goes
// to a file that is read back, or to `output` when given.
inline GenResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& env = "LC_ALL=C", const std::string& output = "") {
  const std::string outPath = FreshTemporaryName("quillon-gen-out");
  const std::string errPath = FreshTemporaryName("quillon-gen-err");
  std::string environment = env;
  if (env.find("QUILLON_CONFIG_DIR=") == std::string::npos)
    environment += " QUILLON_CONFIG_DIR=" + std::string(kNoSettingsFolder);
  GenResult result;
  result.status =
      RunAndWait(program, args, environment, output.empty() ? outPath : output, errPath);
  result.out = ReadWholeFile(outPath);
  result.err = ReadWholeFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

inline GenResult RunGen(const std::vector<std::string>& args, const std::string& env = "LC_ALL=C",
                        const std::string& output = "") {
  return RunProgram(GenPath(), args, env, output);
}

// One named command and the whole output it must print, for tables of cases.
struct GenCase {
  const char* name;
  std::vector<std::string> args;
  std::string expected;
};
inline void PrintTo(const GenCase& c, std::ostream* os) { *os << c.name; }

// A command quillon-gen must refuse, and the whole message it refuses it with.
struct RefusedRun {
  std::vector<std::string> args;
  const char* message;
};

// Each run, told to write into `folder` (-d), exits with 2 and its message
// alone on standard error, and writes nothing there.
inline void ExpectRefusedWritingNothing(const std::vector<RefusedRun>& runs,
                                        const std::string& folder) {
  for (const RefusedRun& run : runs) {
    std::vector<std::string> args = run.args;
    args.insert(args.end(), {"-d", folder});
    const GenResult r = RunGen(args);
    EXPECT_EQ(r.status, 2) << run.message;
    EXPECT_EQ(r.err, run.message);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << run.message;
  }
}

// Whether the output of quillon-view --check (or quillon-check) names
// nothing that keeps the file from being read and drawn whole: the header
// and other checks aside.
inline bool ReadWhole(const std::string& checkOutput) {
  for (const char* code : {"unresolved-reference", "not-understood", "reference-loop", "too-deep",
                           "too-large", "not-a-file"})
    if (checkOutput.find(std::string(": error: ") + code + ":") != std::string::npos) return false;
  return checkOutput.find("checked 1 file") != std::string::npos;
}

}  // namespace quillon::testing
