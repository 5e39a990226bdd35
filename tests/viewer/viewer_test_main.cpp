// The viewer's picture tests: one QApplication with an OpenGL display (run
// under Xvfb), and no settings of the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <cstdlib>

#include "viewer/offscreen_view.h"

int main(int argc, char** argv) {
  QTemporaryDir settings;
  setenv("QUILLON_CONFIG_DIR", settings.path().toLocal8Bit().constData(), 1);
  setenv("LC_ALL", "C", 1);
  unsetenv("LDRAWDIR");
  QSurfaceFormat::setDefaultFormat(quillon::viewer::ViewerSurfaceFormat());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
