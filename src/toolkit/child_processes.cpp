#include "toolkit/child_processes.h"

#include "toolkit/run_time_error.h"

namespace quillon {

std::vector<std::string> SplitCommandLine(std::string_view) { return {}; }
ChildProcesses::~ChildProcesses() = default;
int32_t ChildProcesses::Start(std::string_view) { throw RunTimeError("not built yet"); }
bool ChildProcesses::IsRunning(int32_t) { return false; }
bool ChildProcesses::Close(int32_t) { return false; }

}  // namespace quillon
