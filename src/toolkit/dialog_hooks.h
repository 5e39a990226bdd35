// Scripted answers in place of a window's modal boxes and its save dialog,
// for tests and anything else that must not block on them. Each front end's
// platform services take them; an empty hook shows the real box.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/platform_services.h"

namespace quillon {

struct DialogHooks {
  // A message box: its text (with its own line breaks) and title as asked.
  std::function<void(const std::string& text, const std::string& title)> message;
  // A Yes/No question, or Save/Discard/Cancel; answers kAnswerYes,
  // kAnswerNo (or kAnswerCancel).
  std::function<int(const std::string& text, const std::string& title)> question;
  // A text asked for: the answer, or nothing for a cancel.
  std::function<std::optional<std::string>(const std::string& text, const std::string& title)>
      textQuestion;
  // The save dialog: a full path confirms, nothing cancels.
  std::function<std::optional<std::string>(const SaveDialog& dialog)> saveDialog;
};

}  // namespace quillon
