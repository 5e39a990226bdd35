// The table of check codes against what users read of them: the manual's
// tables (docs/check-codes.md), the window's help (help/quillon.rtf), and
// the codes the sources still write as text.
#include "ldraw/check_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace quillon::ldraw {
namespace {

namespace fs = std::filesystem;

// The checkout this test was built from: the folder above it that holds docs/.
fs::path SourceRoot() {
  fs::path folder = fs::path(__FILE__).parent_path();
  while (!fs::exists(folder / "docs" / "check-codes.md") && folder.has_relative_path())
    folder = folder.parent_path();
  return folder;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Row {
  std::string severity, rule, source;
};

std::string Describe(const Row& r) { return r.severity + " | " + r.rule + " | " + r.source; }

Row RowOf(const CheckCode& c) {
  return {SeverityWord(c.severity), std::string(c.rule), std::string(c.source)};
}

// A table row of the manual: | `code` | severity | rule | source |. A rule
// may hold an escaped \|; the source holds no bar.
std::multimap<std::string, Row> ManualRows() {
  static const std::regex kRow(R"(^\| `([a-z]+(?:-[a-z]+)+)` \| ([a-z]+) \| (.*) \|$)");
  std::multimap<std::string, Row> rows;
  for (const std::string& line : Lines(ReadWhole(SourceRoot() / "docs" / "check-codes.md"))) {
    std::smatch m;
    if (!std::regex_match(line, m, kRow)) continue;
    const std::string cells = m[3];
    const size_t bar = cells.rfind(" | ");
    Row row{m[2], cells.substr(0, bar), bar == std::string::npos ? "" : cells.substr(bar + 3)};
    rows.emplace(m[1], row);
  }
  return rows;
}

TEST(CheckCodes, TheManualsTablesHoldEveryCodeAsTheTableDoes) {
  const auto rows = ManualRows();
  ASSERT_FALSE(rows.empty()) << "no code rows in docs/check-codes.md under " << SourceRoot();
  for (const CheckCode& c : CheckCodes()) {
    const auto [first, last] = rows.equal_range(std::string(c.code));
    if (first == last) {
      ADD_FAILURE() << c.code << " is missing from docs/check-codes.md; its row:\n| `" << c.code
                    << "` | " << Describe(RowOf(c)) << " |";
      continue;
    }
    EXPECT_EQ(std::distance(first, last), 1) << c.code << " is in docs/check-codes.md twice";
    EXPECT_EQ(Describe(first->second), Describe(RowOf(c)))
        << c.code << " in docs/check-codes.md (left) and in the table";
  }
  for (const auto& [code, row] : rows)
    EXPECT_NE(FindCheckCode(code), nullptr)
        << "docs/check-codes.md lists " << code << ", which is not in the table (check_codes.cpp)";
}

// The help's text as read: {\f1 x} is x in the code font; \\, \{ and \} are
// the characters themselves.
std::string HelpPlain(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\{\\f1 ([^{}]*)\})"), "$1");
  return std::regex_replace(text, std::regex(R"(\\([\\{}]))"), "$1");
}

// The help lists each code on a line of its own, the first of a list
// after the paragraph's \pard...: \bullet\tab{\f1 CODE}, SEVERITY: TEXT\par
TEST(CheckCodes, TheHelpListsEveryCodeWithItsSeverityAndText) {
  static const std::regex kEntry(
      R"(^(?:\\pard(?:\\[a-z]+-?[0-9]*)*)?)"  // the paragraph's controls
      R"(\\bullet\\tab\{\\f1 ([a-z]+(?:-[a-z]+)+)\}, ([a-z]+): (.*)\\par$)");
  const std::string help = ReadWhole(SourceRoot() / "help" / "quillon.rtf");
  std::map<std::string, std::pair<std::string, std::string>> listed;
  for (const std::string& line : Lines(help)) {
    std::smatch m;
    if (!std::regex_match(line, m, kEntry)) continue;
    EXPECT_TRUE(listed.emplace(m[1], std::pair{m[2].str(), HelpPlain(m[3])}).second)
        << m[1] << " is listed twice in the help";
  }
  for (const CheckCode& c : CheckCodes()) {
    const std::pair<std::string, std::string> expected{SeverityWord(c.severity),
                                                       std::string(c.text)};
    const auto found = listed.find(std::string(c.code));
    if (found == listed.end()) {
      ADD_FAILURE() << c.code
                    << " is not listed in help/quillon.rtf; its line:\n\\bullet\\tab{\\f1 "
                    << c.code << "}, " << expected.first << ": " << c.text << "\\par";
      continue;
    }
    EXPECT_EQ(found->second, expected)
        << c.code << " in the help: " << found->second.first << ": " << found->second.second
        << "\nin the table: " << expected.first << ": " << expected.second;
  }
  for (const auto& [code, entry] : listed)
    EXPECT_NE(FindCheckCode(code), nullptr)
        << "the help lists " << code << ", which is not in the table (check_codes.cpp)";

  // Elsewhere in the help a code is named in the code font; each is one.
  static const std::regex kNamed(R"(\{\\f1 ([a-z]+(?:-[a-z]+)+)\})");
  const size_t from = help.find("Checks of a part file}");
  ASSERT_NE(from, std::string::npos);
  const std::string section = help.substr(from, help.find("\\fs28 ", from) - from);
  for (auto it = std::sregex_iterator(section.begin(), section.end(), kNamed);
       it != std::sregex_iterator(); ++it) {
    const std::string named = (*it)[1];
    if (named == "a-z") continue;  // a file name's letters
    EXPECT_NE(FindCheckCode(named), nullptr) << "the help's checks name " << named << ", no code";
  }
}

// Most checks take their code from the table; a code still written as text
// in the sources is one of the table's, and where it is written beside a
// severity, that is the table's severity for it.
TEST(CheckCodes, CodesWrittenAsTextInTheSourcesAreTheTables) {
  static const std::regex kCodeText(R"re("([a-z]+(?:-[a-z]+)+)")re");
  static const std::regex kWithSeverity(
      R"re(Severity::(Error|Warning),\s*"([a-z]+(?:-[a-z]+)+)")re");
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".cpp" || entry.path().filename() == "check_codes.cpp")
      continue;
    const std::string text = ReadWhole(entry.path());
    const std::string shown = entry.path().lexically_relative(SourceRoot()).generic_string();
    ++files;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kWithSeverity);
         it != std::sregex_iterator(); ++it) {
      const CheckCode* c = FindCheckCode((*it)[2].str());
      ASSERT_NE(c, nullptr) << shown << " reports " << (*it)[2] << ", which is not in the table";
      EXPECT_EQ((*it)[1] == "Error" ? Severity::Error : Severity::Warning, c->severity)
          << shown << " reports " << c->code << " as " << (*it)[1] << ", the table as "
          << SeverityWord(c->severity);
    }
    // In the LDraw layer every such text is a code (the reader's and the checks').
    if (entry.path().parent_path().filename() != "ldraw") continue;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCodeText);
         it != std::sregex_iterator(); ++it)
      EXPECT_NE(FindCheckCode((*it)[1].str()), nullptr)
          << shown << " names " << (*it)[1] << ", which is not in the table";
  }
  EXPECT_GT(files, 10u) << "no sources found under " << SourceRoot() / "src";
}

}  // namespace
}  // namespace quillon::ldraw
