// The window's tests: one QApplication for the process, offscreen unless a
// display is asked for, and settings in a folder of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "private_home.h"

namespace {

// The offscreen platform says at every window that it cannot do what only a
// window system does (raise, grab the keyboard); that tells a test nothing.
QtMessageHandler previousHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previousHandler)
    previousHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // No real settings are read or written: neither ours nor Qt's.
  const quillon::testing::PrivateHome home;
  QTemporaryDir settings;
  setenv("QUILLON_CONFIG_DIR", settings.path().toLocal8Bit().constData(), 1);
  previousHandler = qInstallMessageHandler(QuietOffscreen);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(style);
  return RUN_ALL_TESTS();
}
