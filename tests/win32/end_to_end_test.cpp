// The real quillon.exe, started as a user starts it and driven from outside:
// it shows its window, OK fills the output box, Save As writes the file byte
// for byte as quillon-gen (and so the Linux window) writes it, and the exit
// writes the settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "eventually.h"
#include "window_driver.h"
#include "window_fixture.h"

namespace quillon::win32::testing {
namespace {

using quillon::testing::Eventually;

// The lines of a text whatever ends them (the box gives CR, CR LF or LF).
std::string WithoutLineEnds(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return c == '\r' || c == '\n'; }),
             text.end());
  return text;
}

TEST(QuillonExe, ShowsItsWindowRunsSavesAndKeepsItsSettings) {
  TemporaryFolder settings, files;
  WindowProgram program(QUILLON_WINDOW_PATH, settings.Path());
  ASSERT_TRUE(program.Started());
  HWND window = program.WaitForWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowProgram::Text(window), "Quillon");

  HWND ok = GetDlgItem(window, IDOK), output = program.Control(L"RICHEDIT50W", nullptr);
  ASSERT_NE(output, nullptr);
  program.Click(ok);
  const std::string expected = GenOutput({});
  EXPECT_TRUE(Eventually([&] {
    return WithoutLineEnds(WindowProgram::Text(output)) == WithoutLineEnds(expected);
  })) << WindowProgram::Text(output);

  const std::string path = files.Path() + "\\1-4edge.dat";
  program.Click(program.Control(L"Button", L"&Save As..."));
  // The folder reminder comes first, as it does on Linux.
  HWND reminder = program.WaitForDialog(false);
  ASSERT_NE(reminder, nullptr);
  EXPECT_NE(WindowProgram::AnswerMessageBox(reminder).find("appropriate folder"),
            std::string::npos);
  HWND dialog = program.WaitForDialog(true);
  ASSERT_NE(dialog, nullptr);
  WindowProgram::AnswerSaveDialog(dialog, path);
  const std::string saved = GenOutput({"-o", "-"});
  EXPECT_TRUE(Eventually([&] { return FileBytes(path) == saved; })) << FileBytes(path);

  EXPECT_EQ(program.Close(), 0);
  const std::string ini = FileBytes(settings.Path() + "\\LDRAW.INI");
  EXPECT_NE(ini.find("MainWidth="), std::string::npos) << ini;
  EXPECT_NE(ini.find("RenderPath="), std::string::npos) << ini;
}

}  // namespace
}  // namespace quillon::win32::testing
