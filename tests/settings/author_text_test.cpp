#include "settings/author_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::testing {
namespace {

struct AuthorCase {
  const char* name;
  std::string text;
  std::string problem;
};

TEST(AuthorTextTest, AnAuthorIsOneLineOfAtMost65CharactersOfUtf8) {
  const std::string utf8Limit = std::string(64, 'a') + "\xC3\xA9";  // 65 characters, 66 bytes
  const AuthorCase cases[] = {
      {"Plain", "Jane Doe", ""},
      {"Empty", "", ""},
      {"AtTheLimit", std::string(65, 'x'), ""},
      {"AccentsCountOnce", utf8Limit, ""},
      {"FourByteCharacter", "\xF0\x9F\x98\x80 smile", ""},
      {"OneTooMany", std::string(66, 'x'), "may have at most 65 characters"},
      {"LineBreak", "Bob\r\n0 BFC INVERTNEXT", "may hold no control characters"},
      {"Tab", "a\tb", "may hold no control characters"},
      {"Delete", "a\x7F", "may hold no control characters"},
      {"C1Control", "a\xC2\x85", "may hold no control characters"},
      {"StrayContinuationBytes", std::string(500, '\x80'), "must be valid UTF-8"},
      {"CutShort", "caf\xC3", "must be valid UTF-8"},
      {"Overlong", "\xC0\xAF", "must be valid UTF-8"},
      {"Surrogate", "\xED\xA0\x80", "must be valid UTF-8"},
      {"PastTheLastCodePoint", "\xF4\x90\x80\x80", "must be valid UTF-8"},
  };
  for (const AuthorCase& c : cases) EXPECT_EQ(AuthorProblem(c.text), c.problem) << c.name;
}

}  // namespace
}  // namespace quillon::testing
