#include "toolkit/child_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include "toolkit/child_process_calls.h"

extern char** environ;

namespace quillon {
namespace {

static_assert(sizeof(pid_t) == sizeof(int32_t), "process ids are kept as 32-bit integers");

// How the child is set up before its program runs: a session of its own (a
// signal from our terminal does not reach it), no signal blocked or ignored
// just because we block or ignore it, /dev/null as input, and none of our
// other open files.
class SpawnSetup {
 public:
  SpawnSetup() {
    attrReady_ = posix_spawnattr_init(&attr_) == 0;
    actionsReady_ = posix_spawn_file_actions_init(&actions_) == 0;
  }
  ~SpawnSetup() {
    if (attrReady_) posix_spawnattr_destroy(&attr_);
    if (actionsReady_) posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // 0, or the error that prevents the setup.
  int Prepare() {
    if (!attrReady_ || !actionsReady_) return ENOMEM;
    sigset_t none;
    sigemptyset(&none);
    sigset_t standard;
    sigemptyset(&standard);
    for (int sig = 1; sig < 32; ++sig)
      if (sig != SIGKILL && sig != SIGSTOP) sigaddset(&standard, sig);
    const short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (int e = posix_spawnattr_setflags(&attr_, flags)) return e;
    if (int e = posix_spawnattr_setsigmask(&attr_, &none)) return e;
    if (int e = posix_spawnattr_setsigdefault(&attr_, &standard)) return e;
    if (int e = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0))
      return e;
#ifdef __GLIBC__
#if __GLIBC_PREREQ(2, 34)
    if (int e = posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1)) return e;
#endif
#endif
    return 0;
  }

  const posix_spawnattr_t* Attributes() const { return &attr_; }
  const posix_spawn_file_actions_t* Actions() const { return &actions_; }

 private:
  posix_spawnattr_t attr_{};
  posix_spawn_file_actions_t actions_{};
  bool attrReady_ = false;
  bool actionsReady_ = false;
};

}  // namespace

namespace child_calls {

bool CollectIfEnded(int32_t id) {
  for (;;) {
    int status = 0;
    const pid_t result = ::waitpid(id, &status, WNOHANG);
    if (result == 0) return false;
    if (result == id) return true;
    if (errno != EINTR) return true;
  }
}

int AskToClose(int32_t id, int signal) { return ::kill(id, signal); }

}  // namespace child_calls

int32_t ChildProcesses::Start(std::string_view commandLine) {
  ReapEnded();
  std::vector<std::string> words = child_calls::ProgramCall(commandLine);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (int error = setup.Prepare()) child_calls::CannotStart(words.front(), error);
  // glibc reports a failed exec (not found, not executable, not a program)
  // as the result, and collects the failed child itself. No shell is tried.
  pid_t id = 0;
  const int error =
      posix_spawnp(&id, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ);
  if (error != 0) child_calls::CannotStart(words.front(), error);
  children_.insert(id);
  return id;
}

}  // namespace quillon
