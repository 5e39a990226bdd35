#include "cli/gen_services.h"

#include <clocale>
#include <ctime>
#include <iostream>

namespace quillon::cli {
namespace {

// Box texts break lines with carriage returns; on a terminal line each break,
// with the blanks around it, becomes one blank.
std::string OneLine(std::string_view text) {
  std::string line;
  bool inBreak = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      line += ' ';
      inBreak = true;
    } else if (!(inBreak && c == ' ')) {
      line += c;
      inBreak = false;
    }
  }
  return line;
}

std::string FormatNow(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  size_t n = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, n);
}

}  // namespace

GenServices::GenServices(std::string answers, std::string localeQuarter)
    : answers_(std::move(answers)), localeQuarter_(std::move(localeQuarter)) {}

void GenServices::ShowMessage(std::string_view text, std::string_view) {
  messages_.emplace_back(text);
  std::cerr << OneLine(text) << '\n';
}

int GenServices::AskYesNo(std::string_view text, std::string_view title) {
  const bool yes = nextAnswer_ < answers_.size() && answers_[nextAnswer_] == 'y';
  ++nextAnswer_;
  std::cerr << OneLine(title) << " " << OneLine(text) << " [" << (yes ? "y" : "n") << "]\n";
  return yes ? kAnswerYes : kAnswerNo;
}

std::string GenServices::ShortDateText() { return FormatNow("%Y-%m-%d"); }
std::string GenServices::TimeText() { return FormatNow("%H:%M:%S"); }

std::string EnvironmentQuarterText() {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  std::string symbol = ".";
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && *conv->decimal_point) symbol = conv->decimal_point;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return "0" + symbol + "25";
}

}  // namespace quillon::cli
