// Splitting a command line into the words of a program call, without a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Splits `commandLine` into words the way a POSIX shell splits them: blanks
// and tabs separate words; double and single quotes group (an empty pair is
// an empty word); outside quotes a backslash takes the next character
// literally; inside double quotes it does so only before `"`, `\`, `$` and
// the backquote, and stays otherwise; inside single quotes all is literal.
// Nothing is expanded: `$`, `*`, `~`, `;`, `|`, `&`, `<`, `>` are ordinary
// characters. A line of only blanks gives no words. Throws RunTimeError for
// an unclosed quote.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Why more words cannot follow the line (an unclosed quote, or a backslash
// at its end that would join the next word to its last); nullopt when they can.
std::optional<std::string> CommandLineProblem(std::string_view commandLine);

// A path in double quotes, so that SplitCommandLine keeps it one word even
// with blanks; the few characters special inside the quotes are escaped.
std::string QuotedWord(std::string_view path);

}  // namespace quillon
