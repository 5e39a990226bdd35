// Splitting command lines into program words as a shell would, expanding
// nothing.
#include <gtest/gtest.h>

#include "toolkit/child_processes.h"
#include "toolkit/run_time_error.h"

namespace quillon::testing {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

TEST(SplitCommandLine, SplitsAsAShellWouldWithoutExpanding) {
  const SplitCase cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  prog \t a\t\tb  ", {"prog", "a", "b"}},
      {"", {}},
      {" \t  ", {}},
      // A quoted path with blanks is one word; in double quotes a backslash
      // before an ordinary character stays.
      {"\"/opt/my viewer/view\" -PollSilent \"/home/me/My Parts/QLtempZ.dat\"",
       {"/opt/my viewer/view", "-PollSilent", "/home/me/My Parts/QLtempZ.dat"}},
      {"\"C:\\ldraw\\l3lab.exe\" -PollSilent -NoCache",
       {"C:\\ldraw\\l3lab.exe", "-PollSilent", "-NoCache"}},
      {"'/opt/my viewer/view' 'a \"b\" c'", {"/opt/my viewer/view", "a \"b\" c"}},
      // Single quotes: everything literal, backslashes included.
      {"'a\\b' '$HOME' 'x\\'", {"a\\b", "$HOME", "x\\"}},
      // Double quotes: a backslash escapes only \" \\ \$ and the backquote.
      {"\"a\\\"b\" \"a\\\\b\" \"\\$HOME\" \"\\`id\\`\" \"a\\nb\" \"it's\"",
       {"a\"b", "a\\b", "$HOME", "`id`", "a\\nb", "it's"}},
      // Outside quotes a backslash takes any next character; one at the end stays.
      {"a\\ b \\\"x\\\" \\' \\\\ \\a end\\", {"a b", "\"x\"", "'", "\\", "a", "end\\"}},
      // Empty quotes make empty words; adjoining pieces make one word.
      {"\"\" x ''", {"", "x", ""}},
      {"a\"\"b \"\"\"\"", {"ab", ""}},
      {"pre\"mid dle\"'post fix'end", {"premid dlepost fixend"}},
      // Nothing is expanded and no operator is special.
      {"$HOME ~ ~/x *.dat ? [ab] ${X}", {"$HOME", "~", "~/x", "*.dat", "?", "[ab]", "${X}"}},
      {"a;b | c & d > e < f 2>&1 ;", {"a;b", "|", "c", "&", "d", ">", "e", "<", "f", "2>&1", ";"}},
      {"$(rm -rf x) `id` #comment", {"$(rm", "-rf", "x)", "`id`", "#comment"}},
      // Only blanks and tabs separate: other control characters are word characters.
      {"a\nb\rc", {"a\nb\rc"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(SplitCommandLine, KeepsBytesItDoesNotKnow) {
  const std::string line = std::string("caf\xC3\xA9 \"gr\xC3\xBC\xC3\x9F\" a") + '\0' + "b";
  EXPECT_EQ(SplitCommandLine(line),
            (Words{"caf\xC3\xA9", "gr\xC3\xBC\xC3\x9F", std::string("a") + '\0' + "b"}));
}

struct ErrorCase {
  const char* line;
  const char* message;
};

TEST(SplitCommandLine, SaysWhyNoWordCanFollow) {
  EXPECT_EQ(CommandLineProblem("viewer -a 'b c' d\\ e"), std::nullopt);
  EXPECT_EQ(CommandLineProblem(""), std::nullopt);
  EXPECT_EQ(CommandLineProblem("viewer\\"), "A backslash ends the command line: viewer\\");
  EXPECT_EQ(CommandLineProblem("viewer \\\\"), std::nullopt);  // an escaped backslash
  EXPECT_EQ(CommandLineProblem("a \"b"),
            "Unclosed double quote at character 3 of the command line: a \"b");
}

TEST(SplitCommandLine, RefusesAnUnclosedQuote) {
  const ErrorCase cases[] = {
      {"a \"b", "Unclosed double quote at character 3 of the command line: a \"b"},
      {"'abc", "Unclosed single quote at character 1 of the command line: 'abc"},
      {"x \"a\\\"", "Unclosed double quote at character 3 of the command line: x \"a\\\""},
      {"\"it's\" 'don\"t",
       "Unclosed single quote at character 8 of the command line: \"it's\" 'don\"t"},
      {"a\\''b", "Unclosed single quote at character 4 of the command line: a\\''b"},
  };
  for (const ErrorCase& c : cases) {
    try {
      SplitCommandLine(c.line);
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const RunTimeError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace quillon::testing
