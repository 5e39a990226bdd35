// Platform services that show nothing and answer No, for benchmarks.
#pragma once

#include <string>

#include "toolkit/platform_services.h"

namespace quillon {

class QuietServices : public PlatformServices {
 public:
  void ShowMessage(std::string_view, std::string_view) override {}
  int AskYesNo(std::string_view, std::string_view) override { return kAnswerNo; }
  std::string LocaleQuarterText() override { return "0.25"; }
  std::string ShortDateText() override { return {}; }
  std::string TimeText() override { return {}; }
};

}  // namespace quillon
