#include "toolkit/command_line.h"

#include <charconv>

#include "toolkit/run_time_error.h"

namespace quillon {
namespace {

std::string NumberText(size_t n) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  return std::string(buf, end);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The characters a backslash escapes inside double quotes.
bool EscapableInDoubleQuotes(char c) { return c == '"' || c == '\\' || c == '$' || c == '`'; }

class Splitter {
 public:
  explicit Splitter(std::string_view line) : line_(line) {}

  std::vector<std::string> Words() {
    while (at_ < line_.size()) {
      const char c = line_[at_];
      if (IsBlank(c)) {
        EndWord();
        ++at_;
      } else if (c == '\'') {
        SingleQuoted();
      } else if (c == '"') {
        DoubleQuoted();
      } else if (c == '\\' && at_ + 1 < line_.size()) {
        Append(line_[at_ + 1]);
        at_ += 2;
      } else {
        // A backslash that ends the line stays, as it does in a shell.
        Append(c);
        ++at_;
      }
    }
    EndWord();
    return std::move(words_);
  }

 private:
  void Append(char c) {
    word_ += c;
    inWord_ = true;
  }

  void EndWord() {
    if (inWord_) words_.push_back(std::move(word_));
    word_.clear();
    inWord_ = false;
  }

  void SingleQuoted() {
    const size_t open = at_;
    const size_t close = line_.find('\'', open + 1);
    if (close == std::string_view::npos) Unclosed('\'', open);
    word_.append(line_.substr(open + 1, close - open - 1));
    inWord_ = true;
    at_ = close + 1;
  }

  void DoubleQuoted() {
    const size_t open = at_++;
    inWord_ = true;
    while (at_ < line_.size() && line_[at_] != '"') {
      if (line_[at_] == '\\' && at_ + 1 < line_.size() && EscapableInDoubleQuotes(line_[at_ + 1]))
        ++at_;
      word_ += line_[at_++];
    }
    if (at_ == line_.size()) Unclosed('"', open);
    ++at_;
  }

  [[noreturn]] void Unclosed(char quote, size_t position) const {
    const std::string name = quote == '"' ? "double quote" : "single quote";
    throw RunTimeError("Unclosed " + name + " at character " + NumberText(position + 1) +
                       " of the command line: " + std::string(line_));
  }

  std::string_view line_;
  size_t at_ = 0;
  std::string word_;
  bool inWord_ = false;
  std::vector<std::string> words_;
};

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  return Splitter(commandLine).Words();
}

std::optional<std::string> CommandLineProblem(std::string_view commandLine) {
  try {
    std::vector<std::string> words = SplitCommandLine(commandLine);
    words.emplace_back("x");
    if (SplitCommandLine(std::string(commandLine) + " x") == words) return std::nullopt;
    return "A backslash ends the command line: " + std::string(commandLine);
  } catch (const RunTimeError& error) {
    return error.what();
  }
}

std::string QuotedWord(std::string_view path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace quillon
