// A window that is never moved or resized writes back the place and size it
// was given, however twips and pixels round against each other.
#include <QFile>

#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

std::string IniText(const QString& folder) {
  QFile file(folder + "/LDRAW.INI");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

std::string Value(const std::string& ini, const std::string& key) {
  const size_t at = ini.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 2;
  return ini.substr(from, ini.find_first_of("\r\n", from) - from);
}

// Starts the window over the settings folder, shows it and closes it.
void StartAndExit() {
  QTemporaryDir preview;
  QtServices services;
  services.SetPreviewFolder(preview.path().toStdString());
  Form1 form{services};
  WireWindowEvents(form);
  MainWindow window(form, services);
  window.Load();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.close();
}

TEST(WindowPlace, FiveStartsAndExitsLeaveThePlaceAsItWas) {
  SettingsFolder settings;
  // 100 and 7000 twips are no whole number of pixels at 96 dpi.
  for (const char* stored : {"",
                             "[Quillon]\r\nMainLeft=100\r\nMainTop=100\r\nMainWidth=7000\r\n"
                             "MainHeight=7000\r\n"}) {
    QFile file(settings.Path() + "/LDRAW.INI");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(stored);
    file.close();
    StartAndExit();
    const std::string first = IniText(settings.Path());
    const std::string width = *stored ? "7000" : "4700", height = *stored ? "7000" : "3500";
    for (int run = 0; run < 5; ++run) {
      if (run > 0) StartAndExit();
      const std::string ini = IniText(settings.Path());
      EXPECT_EQ(Value(ini, "MainLeft"), "100") << run;
      EXPECT_EQ(Value(ini, "MainTop"), "100") << run;
      EXPECT_EQ(Value(ini, "MainWidth"), width) << run;
      EXPECT_EQ(Value(ini, "MainHeight"), height) << run;
      EXPECT_EQ(ini, first) << run;
    }
  }
}

}  // namespace
}  // namespace quillon::gui::testing
