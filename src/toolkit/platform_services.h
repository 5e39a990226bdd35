// What the main window's logic asks of the platform: message boxes and
// questions, the clock and the locale's decimal symbol. The window implements
// it with Qt, the command-line generator with the terminal, tests with a
// scripted double.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // A modal box with an OK button; an empty title means the program's title.
  virtual void ShowMessage(std::string_view text, std::string_view title = {}) = 0;
  // A modal Yes/No question; returns kAnswerYes (6) or kAnswerNo (7).
  virtual int AskYesNo(std::string_view text, std::string_view title) = 0;
  // The number 0.25 as the user's locale writes it ("0.25" or "0,25").
  virtual std::string LocaleQuarterText() = 0;
  // The current date and time in the user's short forms.
  virtual std::string ShortDateText() = 0;
  virtual std::string TimeText() = 0;
};

}  // namespace quillon
