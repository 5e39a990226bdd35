// A platform double for tests: records every message box and question,
// answers Yes/No questions and the save dialog from a script, keeps the
// clipboard in memory and records the programs it is asked to start.
// Folders are the test's own (empty unless a test sets them).
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/platform_services.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {

class ScriptedServices : public PlatformServices {
 public:
  explicit ScriptedServices(std::string quarter = "0.25") : quarter_(std::move(quarter)) {}

  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    messages.emplace_back(text);
    titles.emplace_back(title);
    icons.push_back(icon);
  }
  void WriteErrorLine(std::string_view line) override { errorLines.emplace_back(line); }
  std::optional<std::string> AskText(std::string_view text, std::string_view) override {
    textQuestions.emplace_back(text);
    if (textAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  // Save, Discard or Cancel: the next scripted answer (6, 7 or 2), Cancel
  // when none is left.
  int AskSaveDiscardCancel(std::string_view text, std::string_view title) override {
    questions.emplace_back(text);
    questionTitles.emplace_back(title);
    if (answers.empty()) return kAnswerCancel;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  int AskYesNo(std::string_view text, std::string_view title) override {
    questions.emplace_back(text);
    questionTitles.emplace_back(title);
    if (answers.empty()) return kAnswerNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // Each dialog takes the next scripted answer: a full path confirms, nullopt
  // cancels. The dialog as shown is kept for inspection.
  bool ShowSaveDialog(SaveDialog& dialog) override {
    if (failDialog) throw RunTimeError("dialog unavailable");
    shownDialogs.push_back(dialog);
    if (saveAnswers.empty()) return false;
    const std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    if (answer) dialog.FileName = *answer;
    return answer.has_value();
  }

  int32_t StartProgram(std::string_view commandLine) override {
    if (failStarts) throw RunTimeError("cannot start");
    started.emplace_back(commandLine);
    running.insert(nextId);
    return nextId++;
  }
  bool CloseProgram(int32_t id) override {
    closeRequests.push_back(id);
    return running.erase(id) > 0;
  }

  void ClearClipboard() override { clipboard.reset(); }
  void SetClipboardText(std::string_view text) override { clipboard = std::string(text); }
  std::string ClipboardText() override {
    if (!clipboard) throw RunTimeError("no text on the clipboard");
    return *clipboard;
  }

  ScreenSize Screen() override { return screen; }
  std::string LocaleQuarterText() override { return quarter_; }
  std::string ShortDateText() override { return "2026-12-22"; }
  std::string TimeText() override { return "10:11:12"; }

  std::string ProgramFolder() override { return programFolder; }
  std::string SettingsFolder() override { return settingsFolder; }
  std::string PreviewFolder() override { return previewFolder; }
  int PreviewNumber() override { return previewNumber; }
  std::string DefaultDataFolder() override { return programFolder; }
  std::string HomeFolder() override { return homeFolder; }
  bool ProgramOnPath(std::string_view name) override { return onPath.count(std::string(name)); }

  std::vector<std::string> messages, titles, questions, questionTitles;
  std::vector<std::string> errorLines;  // what went to standard error
  std::vector<MessageIcon> icons;
  std::deque<int> answers;
  std::vector<std::string> textQuestions;
  std::deque<std::optional<std::string>> textAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<SaveDialog> shownDialogs;
  std::vector<std::string> started;
  std::vector<int32_t> closeRequests;
  std::set<int32_t> running;
  int32_t nextId = 1001;
  bool failStarts = false;
  bool failDialog = false;
  std::optional<std::string> clipboard;
  ScreenSize screen{19200, 10800};
  std::string programFolder, settingsFolder, previewFolder, homeFolder;
  int previewNumber = 1;
  std::set<std::string> onPath;

 private:
  std::string quarter_;
};

}  // namespace quillon::testing
