// The Windows side of starting programs: CreateProcessW with the words
// quoted back into a Windows command line, input from NUL, and a process
// group of its own (Ctrl+C in our console does not reach it). The process
// handle is kept until the child is collected, so its id cannot be reused
// while it is ours; closing a child ends it (TerminateProcess), as a console
// program has no message to ask it politely.
#include "toolkit/child_processes.h"

#include <windows.h>

#include <map>
#include <mutex>

#include "toolkit/child_process_calls.h"
#include "toolkit/windows_support.h"

namespace quillon {
namespace {

// The handles of the children every ChildProcesses started, by id.
std::mutex handlesLock;
std::map<int32_t, HANDLE> handles;

HANDLE HandleOf(int32_t id) {
  std::lock_guard<std::mutex> held(handlesLock);
  const auto found = handles.find(id);
  return found == handles.end() ? nullptr : found->second;
}

void Forget(int32_t id) {
  std::lock_guard<std::mutex> held(handlesLock);
  if (const auto found = handles.find(id); found != handles.end()) {
    ::CloseHandle(found->second);
    handles.erase(found);
  }
}

}  // namespace

namespace child_calls {

bool CollectIfEnded(int32_t id) {
  const HANDLE process = HandleOf(id);
  if (process && ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT) return false;
  Forget(id);
  return true;
}

int AskToClose(int32_t id, int) {
  const HANDLE process = HandleOf(id);
  return process && ::TerminateProcess(process, 1) ? 0 : -1;
}

}  // namespace child_calls

int32_t ChildProcesses::Start(std::string_view commandLine) {
  ReapEnded();
  const std::vector<std::string> words = child_calls::ProgramCall(commandLine);
  std::wstring line = WindowsCommandLine(words);

  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                             OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  const BOOL ok = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                   CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &started);
  const int error = ok ? 0 : LastErrorAsErrno();
  if (nul != INVALID_HANDLE_VALUE) ::CloseHandle(nul);
  if (!ok) child_calls::CannotStart(words.front(), error);
  ::CloseHandle(started.hThread);
  const auto id = static_cast<int32_t>(started.dwProcessId);
  {
    std::lock_guard<std::mutex> held(handlesLock);
    handles[id] = started.hProcess;
  }
  children_.insert(id);
  return id;
}

}  // namespace quillon
