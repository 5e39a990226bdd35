// quillon: the window. The logic lives in the core library; this starts it
// in a Qt window.
#include <QApplication>
#include <QStyleFactory>

#include "gui/appearance.h"
#include "gui/information_options.h"
#include "gui/main_window.h"
#include "gui/qt_services.h"
#include "gui/termination_signals.h"
#include "shell/window_events.h"
#include "window/form1.h"

int main(int argc, char** argv) {
  // --help and --version need no display.
  if (const std::optional<int> answered = quillon::gui::AnswerInformationOption(argc, argv))
    return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillon"));
  QApplication::setDesktopFileName(QStringLiteral("quillon"));
  // One compact style everywhere: the controls have their designed sizes.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(style);
  QApplication::setWindowIcon(quillon::gui::AppIcon());

  quillon::gui::QtServices services;
  quillon::Form1 form(services);
  quillon::WireWindowEvents(form);
  quillon::gui::MainWindow window(form, services);
  // Before the start, so that a signal during it still ends the window as
  // any close does (a wait for the settings lock among it).
  quillon::gui::CloseWindowsOnTermination(&window);
  window.Load();
  window.show();
  quillon::gui::CollectEndedChildren(&window, [&services] { services.CollectEndedPrograms(); });
  QApplication::exec();
  return 0;
}
