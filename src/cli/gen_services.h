// Platform services for the command line: boxes go to standard error, one a
// line; Yes/No questions take their answers from --answers.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform_services.h"

namespace quillon::cli {

class GenServices : public PlatformServices {
 public:
  GenServices(std::string answers, std::string localeQuarter);

  void ShowMessage(std::string_view text, std::string_view title) override;
  int AskYesNo(std::string_view text, std::string_view title) override;
  std::string LocaleQuarterText() override { return localeQuarter_; }
  std::string ShortDateText() override;
  std::string TimeText() override;

  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::string answers_;
  size_t nextAnswer_ = 0;
  std::string localeQuarter_;
  std::vector<std::string> messages_;
};

// 0.25 as the environment's locale writes it, read from the locale's
// decimal point without formatting anything through it.
std::string EnvironmentQuarterText();

}  // namespace quillon::cli
