#include "controls/text_search.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quillon {
namespace {

unsigned char Fold(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || u == '_' || (u >= '0' && u <= '9') || (Fold(c) >= 'a' && Fold(c) <= 'z');
}

bool IsWholeWord(std::string_view text, size_t at, size_t size) {
  if (at > 0 && IsWordByte(text[at - 1])) return false;
  return at + size >= text.size() || !IsWordByte(text[at + size]);
}

// The first place at or after `from` where `needle` stands, letters folded
// or not: a skip search (Horspool) either way, over the bytes as they are
// with case and over their folded forms without.
class Scanner {
 public:
  Scanner(std::string_view needle, bool matchCase) : needle_(needle), matchCase_(matchCase) {
    for (size_t c = 0; c < form_.size(); ++c)
      form_[c] = matchCase ? static_cast<unsigned char>(c) : Fold(static_cast<char>(c));
    skip_.fill(needle.size());
    for (size_t i = 0; i + 1 < needle.size(); ++i) skip_[Form(needle[i])] = needle.size() - 1 - i;
  }

  size_t Next(std::string_view text, size_t from) const {
    const size_t n = needle_.size();
    if (n == 0 || from > text.size() || text.size() - from < n) return kNoMatch;
    const unsigned char last = Form(needle_[n - 1]);
    for (size_t at = from; at + n <= text.size();) {
      const unsigned char tail = Form(text[at + n - 1]);
      if (tail == last && Equal(text.data() + at)) return at;
      at += skip_[tail];
    }
    return kNoMatch;
  }

 private:
  unsigned char Form(char c) const { return form_[static_cast<unsigned char>(c)]; }

  bool Equal(const char* at) const {
    if (matchCase_) return std::memcmp(at, needle_.data(), needle_.size()) == 0;
    for (size_t i = 0; i < needle_.size(); ++i)
      if (Fold(at[i]) != Fold(needle_[i])) return false;
    return true;
  }

  std::string_view needle_;
  bool matchCase_;
  std::array<unsigned char, 256> form_{};
  std::array<size_t, 256> skip_{};
};

// The first match at or after `from` that ends by `limit` and stands as a
// word when one is asked.
size_t FirstMatch(const Scanner& scanner, std::string_view text, std::string_view needle,
                  size_t from, size_t limit, SearchOptions options) {
  const std::string_view searched = text.substr(0, limit);
  for (size_t at = scanner.Next(searched, from); at != kNoMatch;
       at = scanner.Next(searched, at + 1))
    if (!options.WholeWord || IsWholeWord(text, at, needle.size())) return at;
  return kNoMatch;
}

}  // namespace

bool MatchesAt(std::string_view text, std::string_view needle, size_t at, SearchOptions options) {
  if (needle.empty() || at > text.size() || text.size() - at < needle.size()) return false;
  const std::string_view here = text.substr(at, needle.size());
  if (options.MatchCase ? here != needle : Scanner(needle, false).Next(here, 0) != 0) return false;
  return !options.WholeWord || IsWholeWord(text, at, needle.size());
}

size_t FindForward(std::string_view text, std::string_view needle, size_t from,
                   SearchOptions options) {
  return FirstMatch(Scanner(needle, options.MatchCase), text, needle, from, text.size(), options);
}

size_t FindBackward(std::string_view text, std::string_view needle, size_t before,
                    SearchOptions options) {
  const size_t n = needle.size();
  before = std::min(before, text.size());
  if (n == 0 || before < n) return kNoMatch;
  const Scanner scanner(needle, options.MatchCase);
  // Windows of growing size backwards from `before`, each searched forwards;
  // the last match in the nearest window that has one.
  size_t end = before;
  for (size_t chunk = size_t{64} << 10;; chunk *= 2) {
    const size_t start = end > chunk ? end - chunk : 0;
    size_t found = kNoMatch;
    for (size_t at = FirstMatch(scanner, text, needle, start, end, options); at != kNoMatch;
         at = FirstMatch(scanner, text, needle, at + 1, end, options))
      found = at;
    if (found != kNoMatch) return found;
    if (start == 0) return kNoMatch;
    end = start + n - 1;
  }
}

std::vector<size_t> FindAll(std::string_view text, std::string_view needle, SearchOptions options) {
  std::vector<size_t> spots;
  const Scanner scanner(needle, options.MatchCase);
  for (size_t at = FirstMatch(scanner, text, needle, 0, text.size(), options); at != kNoMatch;
       at = FirstMatch(scanner, text, needle, at + needle.size(), text.size(), options))
    spots.push_back(at);
  return spots;
}

namespace {

// Calls `line(start)` for the start of every line after the first, in
// order, until it returns false.
template <class F>
void ForEachLineStart(std::string_view text, F line) {
  const char* base = text.data();
  size_t from = 0;
  while (from < text.size()) {
    const void* lf = std::memchr(base + from, '\n', text.size() - from);
    const size_t to = lf ? static_cast<size_t>(static_cast<const char*>(lf) - base) : text.size();
    // A CR in the run ends a line of its own, but for the one before the LF.
    const size_t crEnd = lf && to > from && base[to - 1] == '\r' ? to - 1 : to;
    for (size_t at = from; at < crEnd;) {
      const void* cr = std::memchr(base + at, '\r', crEnd - at);
      if (!cr) break;
      at = static_cast<size_t>(static_cast<const char*>(cr) - base) + 1;
      if (!line(at)) return;
    }
    if (!lf) return;
    from = to + 1;
    if (!line(from)) return;
  }
}

}  // namespace

size_t LineNumberAt(std::string_view text, size_t position) {
  size_t number = 1;
  ForEachLineStart(text, [&](size_t start) {
    if (start > position) return false;
    ++number;
    return true;
  });
  return number;
}

size_t LineStart(std::string_view text, size_t number) {
  if (number == 0) return kNoMatch;
  if (number == 1) return 0;
  size_t seen = 1, found = kNoMatch;
  ForEachLineStart(text, [&](size_t start) {
    if (++seen < number) return true;
    found = start;
    return false;
  });
  return found;
}

size_t LineCount(std::string_view text) {
  size_t count = 1;
  ForEachLineStart(text, [&](size_t) {
    ++count;
    return true;
  });
  return count;
}

}  // namespace quillon
