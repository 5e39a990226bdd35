// Platform services for the command line: boxes go to standard error, one a
// line; Yes/No questions take their answers from --answers. There is no save
// dialog (it cancels), clipboard or screen.
#pragma once

#include <string>

#include "toolkit/system_folders.h"
#include "toolkit/windowless_services.h"

namespace quillon::cli {

class GenServices : public WindowlessServices {
 public:
  GenServices(std::string answers, std::string localeQuarter);

  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
  int AskYesNo(std::string_view text, std::string_view title) override;
  std::string LocaleQuarterText() override { return localeQuarter_; }
  // The generator only reads the settings: it leaves the folder uncreated.
  std::string SettingsFolder() override { return SettingsFolderFromEnvironment(); }

 private:
  std::string answers_;
  size_t nextAnswer_ = 0;
  std::string localeQuarter_;
};

}  // namespace quillon::cli
