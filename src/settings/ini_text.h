// The text of an INI file and its edits, without any file: reading a value,
// writing, deleting a key or a section, listing sections and keys. Every edit
// returns the new text, in which every byte the edit does not concern is
// unchanged (comments, other sections and keys, blank lines, order, line
// breaks).
//
// The lines of a text:
// - Lines end in CR LF, LF or CR; the last line may have no line break. A UTF-8
//   byte-order mark at the very start is kept and otherwise ignored.
// - Blanks are spaces and tabs.
// - A section header is a line that, without its leading blanks, starts with
//   "[" and has a "]"; the name is the text between the "[" and the first
//   "]", blanks trimmed. Anything after the "]" is ignored.
// - A comment is a line that, without its leading blanks, starts with ";".
// - An entry is any other line with an "=": the key is the text before the
//   first "=", the value the text after it, both with their blanks trimmed.
// - Lines before the first header belong to no section; blank lines are kept
//   and never read. Any other line (text without "=", a "[" without "]")
//   makes the text no INI file: it is another kind of file, never edited.
// - A section's lines run from its header to the next header. Names and keys
//   match without regard to ASCII case. Of several sections with the same name
//   the first holds the keys; of several entries with the same key in it the
//   first holds the value.
//
// Edits expect a key that passes IsValidKey, a value that passes IsValidValue
// and a section name that passes IsValidSectionName; callers check first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::initext {

// The limits of a text this reader accepts: larger texts, longer lines (CR
// included) and texts with a NUL byte are not INI files.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxTextBytes = 16 * 1024 * 1024;

// Whether the text is an INI file this reader may read and edit: within the
// limits, and every line a section header, an entry, a comment or blank.
bool IsUsableText(std::string_view text);

// The number (from 1) of the first line that is neither a section header, an
// entry, a comment nor blank; nullopt when there is none.
std::optional<std::size_t> FirstForeignLine(std::string_view text);

// Spaces and tabs removed at both ends.
std::string_view TrimBlanks(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A key that can be written as a line of its own: not empty once trimmed, no
// CR, LF, NUL or "=", and not starting with "[" or ";".
bool IsValidKey(std::string_view key);
// A value that keeps its line whole: no CR, LF or NUL.
bool IsValidValue(std::string_view value);
// A section name that can be written as a header: not empty once trimmed, no
// CR, LF, NUL or "]".
bool IsValidSectionName(std::string_view section);

// The line break new lines get: that of the text's first line (CR LF, LF or
// CR), LF when the text has none.
std::string_view LineBreakOf(std::string_view text);

// The value of a key in a section, trimmed; nullopt when the key is missing.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// Sets a key's value. An existing entry keeps everything up to its value
// (key spelling, blanks, the "="); a missing key gets the line "key=value"
// after the section's last non-blank line; a missing section is appended at
// the end as "[section]" and the key's line. A text without a final line break
// gets one before an appended line.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

// The entries, whose keys the section does not hold yet, added to it as
// SetValue would add them one after the other, reading the text once.
std::string AddEntries(std::string_view text, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& entries);

// Removes every entry line of the key from the section.
std::string DeleteKey(std::string_view text, std::string_view section, std::string_view key);

// Removes every section of this name: its header and all its lines.
std::string DeleteSection(std::string_view text, std::string_view section);

// The names of all section headers, in order.
std::vector<std::string> SectionNames(std::string_view text);

// The keys of a section with the values they read as, in order, each key once.
std::vector<std::pair<std::string, std::string>> SectionEntries(std::string_view text,
                                                                std::string_view section);

// The values of every entry of a key in a section, in order (for keys that
// occur many times, such as SYSTEM.INI's "device=").
std::vector<std::string> AllValues(std::string_view text, std::string_view section,
                                   std::string_view key);

// Adds the line "key=value" after the section's last non-blank line even if
// the key occurs already, creating the section as SetValue does.
std::string AppendEntry(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// Removes the entry lines of the key in the section whose trimmed value
// satisfies `remove`.
template <typename Predicate>
std::string DeleteEntriesIf(std::string_view text, std::string_view section, std::string_view key,
                            Predicate remove);

// ---------------------------------------------------------------------------
// The line model the functions above share.

enum class LineKind { Blank, Comment, Header, Entry, Other };

struct Line {
  std::size_t start = 0;    // first byte (after a byte-order mark)
  std::size_t textEnd = 0;  // end of the text, before CR LF or LF
  std::size_t end = 0;      // after the line break; textEnd when there is none
  LineKind kind = LineKind::Other;
  std::string_view name;       // Header: the section name; Entry: the key
  std::string_view value;      // Entry: the value, trimmed
  std::size_t valueStart = 0;  // Entry: where a new value replaces the old one
};

std::vector<Line> SplitLines(std::string_view text);

// The index of the first header of the section, or nullopt; and the index
// after the last line of the section that starts at `header`.
std::optional<std::size_t> FindSection(const std::vector<Line>& lines, std::string_view section);
std::size_t SectionEnd(const std::vector<Line>& lines, std::size_t header);

template <typename Predicate>
std::string DeleteEntriesIf(std::string_view text, std::string_view section, std::string_view key,
                            Predicate remove) {
  const std::vector<Line> lines = SplitLines(text);
  const std::optional<std::size_t> header = FindSection(lines, section);
  if (!header) return std::string(text);
  const std::string_view wanted = TrimBlanks(key);
  std::string result;
  result.reserve(text.size());
  std::size_t copied = 0;
  const std::size_t last = SectionEnd(lines, *header);
  for (std::size_t i = *header + 1; i < last; ++i) {
    const Line& line = lines[i];
    if (line.kind != LineKind::Entry || !EqualsIgnoringCase(line.name, wanted) ||
        !remove(line.value)) {
      continue;
    }
    result.append(text.substr(copied, line.start - copied));
    copied = line.end;
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace quillon::initext
