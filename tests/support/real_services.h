// The real platform services with the interactive parts answered quietly:
// real folders, real programs, messages recorded.
#pragma once

#include <string>
#include <vector>

#include "toolkit/system_services.h"

namespace quillon::testing {

// Replaces what would wait for a person or vary with the desktop, and inherits the rest from
// SystemServices. Questions get No or Cancel and the save dialog counts as cancelled, so a test
// cannot hang on a box.
class FolderServices : public SystemServices {
 public:
  explicit FolderServices(std::string program) : program_(std::move(program)) {}
  void ShowMessage(std::string_view text, std::string_view, MessageIcon) override {
    // Only the text is kept, copied into a string because the view need not outlive the call.
    messages.emplace_back(text);
  }
  int AskYesNo(std::string_view, std::string_view) override { return kAnswerNo; }
  int AskSaveDiscardCancel(std::string_view, std::string_view) override { return kAnswerCancel; }
  bool ShowSaveDialog(SaveDialog&) override { return false; }
  void ClearClipboard() override {}
  void SetClipboardText(std::string_view) override {}
  // Stays empty even after SetClipboardText, which discards its text.
  std::string ClipboardText() override { return {}; }
  ScreenSize Screen() override { return {19200, 10800}; }
  std::string LocaleQuarterText() override { return "0.25"; }
  std::string ProgramFolder() override { return program_; }

  std::vector<std::string> messages;

 private:
  std::string program_;
};

}  // namespace quillon::testing
