// The platform-free part of ChildProcesses: the list of our children, and
// the checks of a command line before a platform starts it.
#include <csignal>
#include <cstring>
#include <utility>

#include "toolkit/child_process_calls.h"
#include "toolkit/child_processes.h"
#include "toolkit/run_time_error.h"

namespace quillon {
namespace child_calls {

std::vector<std::string> ProgramCall(std::string_view commandLine) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) throw RunTimeError("The command line is empty");
  if (words.front().empty()) throw RunTimeError("The command line names no program");
  for (const std::string& word : words) {
    if (word.find('\0') != std::string::npos)
      throw RunTimeError("The command line holds a NUL character");
  }
  return words;
}

void CannotStart(const std::string& program, int error) {
  throw RunTimeError("Cannot start \"" + program + "\": " + std::strerror(error));
}

}  // namespace child_calls

ChildProcesses::ChildProcesses() : ChildProcesses(child_calls::AskToClose) {}

ChildProcesses::ChildProcesses(SignalSender sendSignal) : sendSignal_(std::move(sendSignal)) {
  if (!sendSignal_) sendSignal_ = child_calls::AskToClose;
}

ChildProcesses::~ChildProcesses() { ReapEnded(); }

bool ChildProcesses::IsRunning(int32_t id) {
  ReapEnded();
  return children_.contains(id);
}

bool ChildProcesses::Close(int32_t id) {
  ReapEnded();
  if (!children_.contains(id)) return false;
  return sendSignal_(id, SIGTERM) == 0;
}

void ChildProcesses::ReapEnded() {
  for (auto it = children_.begin(); it != children_.end();) {
    if (child_calls::CollectIfEnded(*it))
      it = children_.erase(it);
    else
      ++it;
  }
}

}  // namespace quillon
