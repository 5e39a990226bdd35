// Starting real programs without a shell, closing them, and collecting every
// child that ends. The programs are small shell scripts written at run time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "eventually.h"
#include "toolkit/child_processes.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {
namespace {

namespace fs = std::filesystem;

std::string NumberText(long n) {
  char buf[24];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

std::string ProcFile(int32_t pid, const std::string& name) {
  return "/proc/" + NumberText(pid) + "/" + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fields of /proc/<pid>/stat after the program name; empty when gone.
std::vector<std::string> StatFields(int32_t pid) {
  const std::string stat = ReadFile(ProcFile(pid, "stat"));
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return {};
  std::vector<std::string> fields;
  std::istringstream rest(stat.substr(nameEnd + 1));
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

// 'R', 'S', 'Z' ...; '\0' when there is no such process.
char ProcessState(int32_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  return fields.empty() ? '\0' : fields[0][0];
}

// Running or asleep, not ended.
bool IsAlive(int32_t pid) {
  const char state = ProcessState(pid);
  return state == 'R' || state == 'S';
}

int32_t SessionOf(int32_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  int32_t session = -1;
  if (fields.size() > 3)
    std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), session);
  return session;
}

// Whether the child has been collected: waitpid no longer knows it. (Were it
// still uncollected, this would collect it and the check fails.)
bool Collected(int32_t pid) {
  errno = 0;
  return ::waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

bool NoChildLeft() {
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Ends a child a failing test left running. Only an uncollected child is
// signalled, so the id cannot name anyone else.
class ChildGuard {
 public:
  explicit ChildGuard(int32_t pid) : pid_(pid) {}
  ~ChildGuard() {
    if (::waitpid(pid_, nullptr, WNOHANG) != 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ChildGuard(const ChildGuard&) = delete;
  ChildGuard& operator=(const ChildGuard&) = delete;

 private:
  int32_t pid_;
};

// The signals a ChildProcesses sends, passed on to the real processes.
struct SignalLog {
  std::vector<std::pair<int32_t, int>> sent;
  ChildProcesses::SignalSender Sender(bool deliver = true) {
    return [this, deliver](int32_t id, int signal) {
      sent.emplace_back(id, signal);
      return deliver ? ::kill(id, signal) : 0;
    };
  }
};

class ChildProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quillon-children-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // Writes a script into the test folder and returns its path.
  std::string Script(const std::string& name, const std::string& body, mode_t mode = 0755) {
    const fs::path path = fs::path(folder_) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << body;
    ::chmod(path.c_str(), mode);
    return path.string();
  }
  std::string Sleeper() { return Script("sleeper", "#!/bin/sh\nexec sleep 30\n"); }
  std::string Quick() { return Script("quick", "#!/bin/sh\nexit 0\n"); }
  std::string InFolder(const std::string& name) const {
    return (fs::path(folder_) / name).string();
  }

  static void WaitForZombie(int32_t pid) {
    ASSERT_TRUE(Eventually([&] { return ProcessState(pid) == 'Z'; })) << "child did not end";
  }
  static void WaitForEnd(ChildProcesses& children, int32_t pid) {
    ASSERT_TRUE(Eventually([&] { return !children.IsRunning(pid); })) << "child did not end";
  }

  std::string folder_;
};

// Paths in the test folder hold no single quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST_F(ChildProcessesTest, StartPassesTheWordsExactlyWithoutAShell) {
  const std::string record =
      Script("my programs/record",
             "#!/bin/sh\nfor word in \"$@\"; do printf '[%s]\\n' \"$word\"; done > " +
                 Quoted(InFolder("args.txt")) + "\n");
  const std::string line = "\"" + record +
                           "\" plain 'single quoted' \"double \\\"quoted\\\"\" back\\ slash"
                           " $HOME * ; | & > out.txt `id` $(id) \"\" '~' \"C:\\ldraw\\l3lab.exe\"";
  ChildProcesses children;
  const int32_t pid = children.Start(line);
  ChildGuard guard(pid);
  WaitForEnd(children, pid);
  EXPECT_EQ(ReadFile(InFolder("args.txt")),
            "[plain]\n[single quoted]\n[double \"quoted\"]\n[back slash]\n"
            "[$HOME]\n[*]\n[;]\n[|]\n[&]\n[>]\n[out.txt]\n[`id`]\n[$(id)]\n[]\n[~]\n"
            "[C:\\ldraw\\l3lab.exe]\n");
  EXPECT_FALSE(fs::exists("out.txt"));
}

TEST_F(ChildProcessesTest, ChildHasItsOwnSessionNullInputAndNoneOfOurFiles) {
  // A file of ours open without close-on-exec must not reach the child, and
  // neither must our input, whatever it is.
  const std::string marker = Script("marker", "");
  const int leaked = ::open(marker.c_str(), O_RDONLY);
  ASSERT_GE(leaked, 0);
  const int savedInput = ::dup(STDIN_FILENO);
  ASSERT_GE(savedInput, 0);
  ::dup2(leaked, STDIN_FILENO);
  ChildProcesses children;
  const int32_t pid = children.Start(Quoted(Sleeper()));
  ::dup2(savedInput, STDIN_FILENO);
  ::close(savedInput);
  ::close(leaked);
  ChildGuard guard(pid);

  EXPECT_EQ(SessionOf(pid), pid);
  EXPECT_EQ(fs::read_symlink(ProcFile(pid, "fd/0")), "/dev/null");
  EXPECT_EQ(fs::read_symlink(ProcFile(pid, "fd/1")), fs::read_symlink("/proc/self/fd/1"));
  EXPECT_EQ(fs::read_symlink(ProcFile(pid, "fd/2")), fs::read_symlink("/proc/self/fd/2"));
  for (const fs::directory_entry& fd : fs::directory_iterator(ProcFile(pid, "fd"))) {
    std::error_code gone;
    EXPECT_NE(fs::read_symlink(fd.path(), gone), fs::canonical(marker)) << fd.path();
  }
  EXPECT_TRUE(children.Close(pid));
  WaitForEnd(children, pid);
}

TEST_F(ChildProcessesTest, ProgramWithoutSlashIsLookedUpOnThePath) {
  Script("bin/quillon-probe",
         "#!/bin/sh\nprintf '%s\\n' \"$1\" > " + Quoted(InFolder("probe.txt")) + "\n");
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath ? oldPath : "/usr/bin:/bin";
  ::setenv("PATH", (InFolder("bin") + ":" + saved).c_str(), 1);
  ChildProcesses children;
  int32_t pid = 0;
  try {
    pid = children.Start("quillon-probe 'found it'");
  } catch (const RunTimeError& error) {
    ADD_FAILURE() << error.what();
  }
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_GT(pid, 0);
  ChildGuard guard(pid);
  WaitForEnd(children, pid);
  EXPECT_EQ(ReadFile(InFolder("probe.txt")), "found it\n");
}

TEST_F(ChildProcessesTest, ProgramThatCannotStartThrows) {
  const std::string plain = Script("not-executable", "#!/bin/sh\nexit 0\n", 0644);
  const std::string noInterpreter = Script("no-interpreter", "exit 0\n");
  const std::string missing = InFolder("missing");
  const std::pair<std::string, std::string> cases[] = {
      {Quoted(missing), "Cannot start \"" + missing + "\": No such file or directory"},
      {Quoted(plain) + " x", "Cannot start \"" + plain + "\": Permission denied"},
      {Quoted(folder_), "Cannot start \"" + folder_ + "\": Permission denied"},
      // Not handed to a shell as a fallback.
      {Quoted(noInterpreter), "Cannot start \"" + noInterpreter + "\": Exec format error"},
      {"", "The command line is empty"},
      {" \t ", "The command line is empty"},
      {"\"\" x", "The command line names no program"},
      {std::string("/bin/echo a") + '\0' + "b", "The command line holds a NUL character"},
      {"/bin/echo 'a", "Unclosed single quote at character 11 of the command line: /bin/echo 'a"},
  };
  const bool noChildBefore = NoChildLeft();
  ChildProcesses children;
  for (const auto& [line, message] : cases) {
    try {
      const int32_t pid = children.Start(line);
      ChildGuard guard(pid);
      ADD_FAILURE() << "started " << line;
    } catch (const RunTimeError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
  // A failed start leaves no child behind.
  if (noChildBefore) {
    EXPECT_TRUE(NoChildLeft());
  }
}

// A name found nowhere on the path: the reason depends on what the path holds
// (a folder the user may not search gives "Permission denied"), the start
// is refused all the same.
TEST_F(ChildProcessesTest, AProgramNotOnAPathWithAnUnreadableFolderCannotStart) {
  fs::create_directory(InFolder("closed"));
  ::chmod(InFolder("closed").c_str(), 0);
  const char* oldPath = std::getenv("PATH");
  const std::string saved = oldPath ? oldPath : "/usr/bin:/bin";
  ::setenv("PATH", (InFolder("closed") + ":" + saved).c_str(), 1);
  ChildProcesses children;
  try {
    const int32_t pid = children.Start("quillon-no-such-program a");
    ChildGuard guard(pid);
    ADD_FAILURE() << "started";
  } catch (const RunTimeError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Cannot start \"quillon-no-such-program\": "))
        << error.what();
  }
  ::setenv("PATH", saved.c_str(), 1);
  ::chmod(InFolder("closed").c_str(), 0700);
}

TEST_F(ChildProcessesTest, CloseEndsARunningChild) {
  SignalLog log;
  ChildProcesses children(log.Sender());
  const int32_t pid = children.Start(Quoted(Sleeper()));
  ChildGuard guard(pid);
  EXPECT_TRUE(children.IsRunning(pid));
  EXPECT_TRUE(children.Close(pid));
  WaitForEnd(children, pid);
  EXPECT_TRUE(Collected(pid));
  EXPECT_FALSE(children.Close(pid));
  EXPECT_EQ(log.sent, (std::vector<std::pair<int32_t, int>>{{pid, SIGTERM}}));
}

TEST_F(ChildProcessesTest, CloseAsksTheProgramToCloseItself) {
  const std::string closer =
      Script("closer", "#!/bin/sh\ntrap 'echo closed > " + Quoted(InFolder("closed.txt")) +
                           "; exit 0' TERM\n: > " + Quoted(InFolder("ready.txt")) +
                           "\nwhile :; do sleep 0.02; done\n");
  ChildProcesses children;
  const int32_t pid = children.Start(Quoted(closer));
  ChildGuard guard(pid);
  ASSERT_TRUE(Eventually([&] { return fs::exists(InFolder("ready.txt")); }));
  EXPECT_TRUE(children.Close(pid));
  WaitForEnd(children, pid);
  EXPECT_EQ(ReadFile(InFolder("closed.txt")), "closed\n");
}

TEST_F(ChildProcessesTest, ChildDoesNotInheritOurIgnoredOrBlockedTerminate) {
  sigset_t term, previousMask;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  ::pthread_sigmask(SIG_BLOCK, &term, &previousMask);
  const auto previousHandler = std::signal(SIGTERM, SIG_IGN);
  ChildProcesses children;
  const int32_t pid = children.Start(Quoted(Sleeper()));
  std::signal(SIGTERM, previousHandler);
  ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  ChildGuard guard(pid);
  EXPECT_TRUE(children.Close(pid));
  WaitForEnd(children, pid);
}

TEST_F(ChildProcessesTest, CloseOfAChildThatEndedByItselfSignalsNothing) {
  SignalLog log;
  ChildProcesses children(log.Sender());
  const int32_t pid = children.Start(Quoted(Quick()));
  ChildGuard guard(pid);
  WaitForZombie(pid);
  EXPECT_FALSE(children.Close(pid));
  EXPECT_TRUE(Collected(pid));
  EXPECT_FALSE(children.IsRunning(pid));
  EXPECT_FALSE(children.Close(pid));
  EXPECT_TRUE(log.sent.empty());
}

TEST_F(ChildProcessesTest, ChildCollectedElsewhereIsForgottenUnsignalled) {
  // Once collected, its id may name another process at any moment.
  SignalLog log;
  ChildProcesses children(log.Sender());
  const int32_t pid = children.Start(Quoted(Quick()));
  ChildGuard guard(pid);
  ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
  EXPECT_FALSE(children.Close(pid));
  EXPECT_FALSE(children.IsRunning(pid));
  EXPECT_TRUE(log.sent.empty());
}

TEST_F(ChildProcessesTest, ProcessThatIsNotOurChildIsNeverSignalled) {
  SignalLog log;
  ChildProcesses children(log.Sender(false));
  const int32_t notOurs[] = {::getpid(), ::getppid(), 1, 0, -1, -::getpid(), 999999999};
  for (const int32_t id : notOurs) {
    EXPECT_FALSE(children.Close(id)) << id;
    EXPECT_FALSE(children.IsRunning(id)) << id;
  }
  EXPECT_TRUE(log.sent.empty());
  // And through the real kill(2): we are still here to check.
  ChildProcesses real;
  EXPECT_FALSE(real.Close(::getpid()));
}

TEST_F(ChildProcessesTest, EveryCallCollectsEndedChildren) {
  const std::string go = InFolder("go");
  const std::string gated =
      Script("gated", "#!/bin/sh\nwhile [ ! -e " + Quoted(go) + " ]; do sleep 0.005; done\n");
  const std::string sleeper = Sleeper();
  using Call = std::function<void(ChildProcesses&, std::vector<int32_t>&)>;
  const std::pair<const char*, Call> calls[] = {
      {"Start",
       [&](ChildProcesses& c, auto& started) { started.push_back(c.Start(Quoted(sleeper))); }},
      {"failing Start", [](ChildProcesses& c, auto&) { EXPECT_THROW(c.Start(""), RunTimeError); }},
      {"IsRunning", [](ChildProcesses& c, auto&) { c.IsRunning(0); }},
      {"Close", [](ChildProcesses& c, auto&) { c.Close(0); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    ChildProcesses children;
    // Ids the caller does not keep, as for the calculator. They end together
    // once all are started, as a Start collects those that ended before it.
    std::vector<int32_t> ended;
    for (int i = 0; i < 3; ++i) ended.push_back(children.Start(Quoted(gated)));
    std::vector<int32_t> running = {children.Start(Quoted(sleeper))};
    std::ofstream(go).close();
    for (const int32_t pid : ended) WaitForZombie(pid);
    fs::remove(go);
    call(children, running);
    for (const int32_t pid : ended) EXPECT_TRUE(Collected(pid)) << pid;
    for (const int32_t pid : running) {
      ChildGuard guard(pid);
      EXPECT_TRUE(children.IsRunning(pid));
      EXPECT_TRUE(children.Close(pid));
      WaitForEnd(children, pid);
    }
  }
}

TEST_F(ChildProcessesTest, DestructorLeavesRunningChildrenRunning) {
  // The child answers a signal of ours. A signal that ends it, sent before
  // ours, is taken before ours, so an answer proves that none was sent.
  const std::string answer = InFolder("answer.txt"), ready = InFolder("ready.txt");
  const std::string child =
      Script("answering", "#!/bin/sh\ntrap 'kill $!; echo > " + Quoted(answer) +
                              "; exit' USR1\nsleep 30 &\necho > " + Quoted(ready) + "\nwait\n");
  SignalLog log;
  int32_t pid = 0;
  {
    ChildProcesses children(log.Sender());
    pid = children.Start(Quoted(child));
    ASSERT_TRUE(Eventually([&] { return fs::exists(ready); }));
  }
  ChildGuard guard(pid);
  EXPECT_TRUE(log.sent.empty());
  EXPECT_TRUE(IsAlive(pid));
  ASSERT_EQ(::kill(pid, SIGUSR1), 0);
  EXPECT_TRUE(Eventually([&] { return fs::exists(answer); }));
}

}  // namespace
}  // namespace quillon::testing
