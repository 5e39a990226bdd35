// Programs this program starts, and asking them to close again.
//
// Command lines are run without a shell: the text is split into words the
// way a shell splits them (double and single quotes group, a backslash
// escapes) but nothing is expanded. Each program is our child, so we know
// whether it still runs; an id is never signalled once its child has ended.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Splits a command line into words. Throws RunTimeError for an unclosed quote.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

class ChildProcesses {
 public:
  ChildProcesses() = default;
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;
  // Leaves running children running.
  ~ChildProcesses();

  // Starts the command line; returns the child's process id. Throws
  // RunTimeError when the line is empty or the program cannot be started.
  int32_t Start(std::string_view commandLine);
  // Whether `id` is a child started here that has not ended.
  bool IsRunning(int32_t id);
  // Asks a running child to close (SIGTERM). False, doing nothing, when `id`
  // is not a running child of ours.
  bool Close(int32_t id);
};

}  // namespace quillon
