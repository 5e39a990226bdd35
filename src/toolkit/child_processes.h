// Programs this program starts, and asking them to close again.
//
// Command lines are run without a shell: the text is split into words the
// way a shell splits them (double and single quotes group, a backslash
// escapes) but nothing is expanded. Each program is our child, so we know
// whether it still runs; an id is never signalled once its child has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/command_line.h"

namespace quillon {

class ChildProcesses {
 public:
  // How a signal reaches a process: kill(2) unless a test watches the calls.
  using SignalSender = std::function<int(int32_t id, int signal)>;

  ChildProcesses();
  explicit ChildProcesses(SignalSender sendSignal);
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;
  // Leaves running children running.
  ~ChildProcesses();

  // Starts the command line; returns the child's process id. The first word
  // is the program (looked up on PATH when it has no slash), the others its
  // arguments. The child runs in a session of its own, reads /dev/null and
  // writes to our standard output and error. Throws RunTimeError when the
  // line is empty or the program cannot be started.
  int32_t Start(std::string_view commandLine);
  // Whether `id` is a child started here that has not ended.
  bool IsRunning(int32_t id);
  // Asks a running child to close (SIGTERM). False, doing nothing, when `id`
  // is not a running child of ours.
  bool Close(int32_t id);

  // Start, IsRunning and Close first collect every child that has ended, so
  // none is left behind as a zombie, whether or not its id was kept. A
  // program that hears of a child's end (SIGCHLD) collects it at once here.
  void ReapEnded();

 private:
  SignalSender sendSignal_;
  // Started and not yet collected: their ids cannot belong to anyone else.
  std::set<int32_t> children_;
};

}  // namespace quillon
