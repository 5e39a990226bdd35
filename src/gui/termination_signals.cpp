#include "gui/termination_signals.h"

#include <QApplication>
#include <csignal>

#include "gui/signal_events.h"

namespace quillon::gui {

void CloseWindowsOnTermination(QObject* owner) {
  HandleSignalsInEventLoop(owner, {SIGTERM, SIGHUP, SIGINT}, [] { QApplication::closeAllWindows(); });
}

void CollectEndedChildren(QObject* owner, std::function<void()> collect) {
  HandleSignalsInEventLoop(owner, {SIGCHLD}, std::move(collect));
}

}  // namespace quillon::gui
