// A platform double for tests: records every message box and question, and
// answers Yes/No questions from a script (No once the script is used up).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "toolkit/platform_services.h"

namespace quillon::testing {

class ScriptedServices : public PlatformServices {
 public:
  explicit ScriptedServices(std::string quarter = "0.25") : quarter_(std::move(quarter)) {}

  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.emplace_back(text);
    titles.emplace_back(title);
  }
  int AskYesNo(std::string_view text, std::string_view title) override {
    questions.emplace_back(text);
    questionTitles.emplace_back(title);
    if (answers.empty()) return kAnswerNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::string LocaleQuarterText() override { return quarter_; }
  std::string ShortDateText() override { return "2026-12-22"; }
  std::string TimeText() override { return "10:11:12"; }

  std::vector<std::string> messages, titles, questions, questionTitles;
  std::deque<int> answers;

 private:
  std::string quarter_;
};

}  // namespace quillon::testing
