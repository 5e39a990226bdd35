// Finding a text in a big text (the output box holds up to some 40 MB), and
// the lines of such a text by number. Letters match without regard to case
// in ASCII only, so a match is always as long as what was looked for; a whole
// word is one with no letter, digit, '_' or non-ASCII byte right before or
// after it. Lines end at CR LF, a lone CR or a lone LF, as the output box
// shows them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillon {

struct SearchOptions {
  bool MatchCase = false;
  bool WholeWord = false;
};

inline constexpr size_t kNoMatch = static_cast<size_t>(-1);

// Whether `needle` matches at `at` in `text`.
bool MatchesAt(std::string_view text, std::string_view needle, size_t at, SearchOptions options);

// The first match starting at or after `from`, or kNoMatch.
size_t FindForward(std::string_view text, std::string_view needle, size_t from,
                   SearchOptions options);
// The last match ending at or before `before`, or kNoMatch.
size_t FindBackward(std::string_view text, std::string_view needle, size_t before,
                    SearchOptions options);
// Every match from the start, none overlapping the one before.
std::vector<size_t> FindAll(std::string_view text, std::string_view needle, SearchOptions options);

// The number (from 1) of the line holding `position`.
size_t LineNumberAt(std::string_view text, size_t position);
// Where line `number` (from 1) starts, or kNoMatch when there is no such line.
size_t LineStart(std::string_view text, size_t number);
// The count of lines: one more than the count of line ends.
size_t LineCount(std::string_view text);

}  // namespace quillon
