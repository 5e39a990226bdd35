// A started main window over the real Qt services, its boxes and dialogs
// answered by scripts, its settings and preview files in folders of its own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/main_window.h"
#include "gui/output_view.h"
#include "gui/qt_services.h"
#include "scripted_dialogs.h"
#include "shell/window_events.h"
#include "window/form1.h"

namespace quillon::gui::testing {

// Sets QUILLON_CONFIG_DIR before anything reads it.
class SettingsFolder {
 public:
  SettingsFolder() { setenv("QUILLON_CONFIG_DIR", dir_.path().toLocal8Bit().constData(), 1); }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

class WindowTest : public ::testing::Test, public quillon::testing::ScriptedDialogs {
 protected:
  WindowTest();
  ~WindowTest() override;

  const MainControls& c() const { return window->Controls(); }

  // Chooses a list entry as the user does, through the list's popup.
  static void Choose(QComboBox* list, int index);
  // Clicks the up (or down) arrow of a scroll bar.
  static void ClickArrow(QScrollBar* bar, bool up);
  // Clicks into a box, selects its text and types `text` over it.
  static void TypeInto(QLineEdit* box, const QString& text);
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Runs `act` on the modal window that the next call opens.
  static void WhenModalOpens(std::function<void(QWidget*)> act);

  // The output text as the model holds it.
  std::string Output() const { return form.RichTextBox.Text(); }
  // Writes the window (or `widget`) as a PNG into the screenshots folder.
  void Screenshot(const char* name, QWidget* widget = nullptr);

  SettingsFolder settings;
  QTemporaryDir previewFolder;
  QtServices services;
  Form1 form{services};
  std::unique_ptr<MainWindow> window;
};

// Runs the events until `done()` holds; false if it still does not after
// kLongWaitMs, long enough that only a fault explains it.
inline constexpr int kLongWaitMs = 30000;
bool Eventually(const std::function<bool()>& done);

// The whole text that quillon-gen prints for `args`.
std::string GenOutput(const QStringList& args);

// Model text (CR LF) as Qt shows it (LF).
QString AsShown(const std::string& text);

}  // namespace quillon::gui::testing
