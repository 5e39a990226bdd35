#include "gui/signal_events.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace quillon::gui {
namespace {

// Per signal, the end of a socket pair its handler writes one byte to.
volatile sig_atomic_t wakeFds[NSIG];
// Per signal, what its handler runs before waking the loop.
void (*volatile arrivalActs[NSIG])() = {};

void OnSignal(int signal) {
  const int saved = errno;
  const char byte = 1;
  if (signal > 0 && signal < NSIG && arrivalActs[signal]) arrivalActs[signal]();
  if (signal > 0 && signal < NSIG && wakeFds[signal] > 0) {
    // A full socket already wakes the loop: a lost byte loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[signal], &byte, 1);
  }
  errno = saved;
}

}  // namespace

void HandleSignalsInEventLoop(QObject* owner, std::initializer_list<int> numbers,
                              std::function<void()> act, void (*onArrival)()) {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return;
  auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, owner);
  const int readEnd = fds[1];
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [readEnd, act = std::move(act)] {
    char bytes[64];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    act();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  for (int signal : numbers) {
    if (signal <= 0 || signal >= NSIG) continue;
    wakeFds[signal] = fds[0];
    arrivalActs[signal] = onArrival;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace quillon::gui
