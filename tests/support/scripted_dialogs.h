// A window's boxes and save dialog answered from a script: what they were
// asked is kept, and the answers are taken in turn (No, and a cancelled
// save dialog, once the script runs out). The window tests of both front
// ends hand Hooks() to their platform services.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/dialog_hooks.h"

namespace quillon::testing {

struct ScriptedDialogs {
  DialogHooks Hooks() {
    DialogHooks hooks;
    hooks.message = [this](const std::string& text, const std::string& title) {
      messages.push_back(text);
      titles.push_back(title);
    };
    hooks.question = [this](const std::string& text, const std::string&) {
      questions.push_back(text);
      if (answers.empty()) return kAnswerNo;
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    };
    hooks.saveDialog = [this](const SaveDialog& dialog) -> std::optional<std::string> {
      shownDialogs.push_back(dialog);
      if (saveAnswers.empty()) return std::nullopt;
      const std::optional<std::string> answer = saveAnswers.front();
      saveAnswers.pop_front();
      return answer;
    };
    return hooks;
  }

  std::vector<std::string> messages, titles, questions;
  std::deque<int> answers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<SaveDialog> shownDialogs;
};

}  // namespace quillon::testing
