#include "viewer/termination_close.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace quillon::viewer {
namespace {

// The end of a socket pair the handler writes one byte to; the event loop
// reads the other.
int wakeFd = -1;

void Heard(int) {
  // The code the signal interrupted may be about to read errno.
  const int saved = errno;
  const char byte = 1;
  // A full socket already wakes the loop: a lost byte loses nothing.
  [[maybe_unused]] const ssize_t ignored = ::write(wakeFd, &byte, 1);
  errno = saved;
}

}  // namespace

void CloseOnTermination(QWidget* window) {
  int fds[2];
  if (wakeFd >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
    return;
  wakeFd = fds[0];
  auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window, readFd = fds[1]] {
    char bytes[16];
    while (::read(readFd, bytes, sizeof bytes) > 0) {
    }
    window->close();
  });
  struct sigaction action = {};
  action.sa_handler = Heard;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace quillon::viewer
