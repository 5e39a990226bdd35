#include "cli/gen_services.h"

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

}  // namespace

GenServices::GenServices(std::string answers, std::string localeQuarter)
    : answers_(std::move(answers)), localeQuarter_(std::move(localeQuarter)) {}

void GenServices::ShowMessage(std::string_view text, std::string_view, MessageIcon) {
  std::cerr << OneLine(text) << '\n';
}

int GenServices::AskYesNo(std::string_view text, std::string_view title) {
  const bool yes = nextAnswer_ < answers_.size() && answers_[nextAnswer_] == 'y';
  ++nextAnswer_;
  std::cerr << OneLine(title) << " " << OneLine(text) << " [" << (yes ? "y" : "n") << "]\n";
  return yes ? kAnswerYes : kAnswerNo;
}

}  // namespace quillon::cli
