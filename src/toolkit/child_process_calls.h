// What each platform's side of ChildProcesses provides to the shared part
// (child_processes_list.cpp), and what the shared part lends to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::child_calls {

// The words of the line, checked to make a program call: not empty, a
// program named, no NUL (a program receives C strings, which a NUL would cut
// short unseen). Throws RunTimeError otherwise.
std::vector<std::string> ProgramCall(std::string_view commandLine);

[[noreturn]] void CannotStart(const std::string& program, int error);

// Platform side: asks a running child to close; 0 when the request went out.
int AskToClose(int32_t id, int signal);

// Platform side: whether the child has ended, collecting it when it has. A
// child someone else collected is no longer ours either.
bool CollectIfEnded(int32_t id);

}  // namespace quillon::child_calls
