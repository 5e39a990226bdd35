#include "cli/batch_words.h"

#include <algorithm>

namespace quillon::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The characters a backslash keeps its meaning before inside double quotes.
bool EscapableInDoubleQuotes(char c) { return c == '$' || c == '`' || c == '"' || c == '\\'; }

class WordSplitter {
 public:
  explicit WordSplitter(std::string_view line) : line_(line) {}

  std::optional<std::vector<std::string>> Split(std::string& error) {
    while (at_ < line_.size()) {
      const char c = line_[at_];
      if (IsBlank(c)) {
        EndWord();
        ++at_;
      } else if (c == '#' && !inWord_) {
        break;  // a comment to the end of the line
      } else if (!TakeCharacter(error)) {
        return std::nullopt;
      }
    }
    EndWord();
    return std::move(words_);
  }

 private:
  bool TakeCharacter(std::string& error) {
    const char c = line_[at_++];
    inWord_ = true;
    if (c == '\'') return TakeSingleQuoted(error);
    if (c == '"') return TakeDoubleQuoted(error);
    if (c != '\\') {
      word_ += c;
      return true;
    }
    if (at_ == line_.size()) {
      error = "the line ends in a backslash";
      return false;
    }
    word_ += line_[at_++];
    return true;
  }

  bool TakeSingleQuoted(std::string& error) {
    const size_t end = line_.find('\'', at_);
    if (end == std::string_view::npos) {
      error = "a single quote is not closed";
      return false;
    }
    word_.append(line_.substr(at_, end - at_));
    at_ = end + 1;
    return true;
  }

  bool TakeDoubleQuoted(std::string& error) {
    while (at_ < line_.size()) {
      const char c = line_[at_++];
      if (c == '"') return true;
      if (c == '\\' && at_ < line_.size() && EscapableInDoubleQuotes(line_[at_])) {
        word_ += line_[at_++];
      } else {
        word_ += c;
      }
    }
    error = "a double quote is not closed";
    return false;
  }

  void EndWord() {
    if (inWord_) words_.push_back(std::move(word_));
    word_.clear();
    inWord_ = false;
  }

  std::string_view line_;
  size_t at_ = 0;
  bool inWord_ = false;
  std::string word_;
  std::vector<std::string> words_;
};

// The Windows rules, as the C runtime splits a program's command line.
class WindowsWordSplitter {
 public:
  explicit WindowsWordSplitter(std::string_view line) : line_(line) {}

  std::vector<std::string> Split() {
    for (;;) {
      while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
      if (at_ == line_.size() || line_[at_] == '#') break;  // the end, or a comment
      words_.push_back(TakeWord());
    }
    return std::move(words_);
  }

 private:
  std::string TakeWord() {
    std::string word;
    bool quoted = false;
    while (at_ < line_.size() && (quoted || !IsBlank(line_[at_]))) {
      const size_t backslashes = std::min(line_.find_first_not_of('\\', at_), line_.size()) - at_;
      at_ += backslashes;
      if (at_ == line_.size() || line_[at_] != '"') {
        if (backslashes > 0) {
          word.append(backslashes, '\\');
        } else {
          word += line_[at_++];
        }
        continue;
      }
      word.append(backslashes / 2, '\\');
      ++at_;  // the quote
      if (backslashes % 2 == 1 || (quoted && at_ < line_.size() && line_[at_] == '"')) {
        word += '"';
        if (backslashes % 2 == 0) ++at_;  // the second of ""
      } else {
        quoted = !quoted;
      }
    }
    return word;
  }

  std::string_view line_;
  size_t at_ = 0;
  std::vector<std::string> words_;
};

}  // namespace

std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string& error) {
  if (line.find('\0') != std::string_view::npos) {
    error = "the line holds a NUL byte";
    return std::nullopt;
  }
#ifdef _WIN32
  return SplitWindowsWords(line);
#else
  return SplitPosixWords(line, error);
#endif
}

std::optional<std::vector<std::string>> SplitPosixWords(std::string_view line, std::string& error) {
  return WordSplitter(line).Split(error);
}

std::vector<std::string> SplitWindowsWords(std::string_view line) {
  return WindowsWordSplitter(line).Split();
}

}  // namespace quillon::cli
