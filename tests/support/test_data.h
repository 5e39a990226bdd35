// Fixture files in the data folder beside the test that reads them, read
// whole. The caller's own file names the folder (std::source_location), so
// each test folder keeps its fixtures with it.
#pragma once

#include <filesystem>
#include <fstream>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

namespace quillon::testing {

using Caller = std::source_location;

inline std::filesystem::path TestDataPath(const std::string& name,
                                          const Caller& caller = Caller::current()) {
  return std::filesystem::path(caller.file_name()).parent_path() / "data" / name;
}

inline std::string ReadTestData(const std::string& name, const Caller& caller = Caller::current()) {
  std::ifstream in(TestDataPath(name, caller), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A whole-file fixture and the quillon-gen arguments that make it.
struct FixtureCase {
  std::string file;
  std::vector<std::string> args;
};

// `folder`/cases.txt of the data folder: a fixture's file name, then the
// arguments that make it, on one line.
inline std::vector<FixtureCase> FixtureCases(const std::string& folder,
                                             const Caller& caller = Caller::current()) {
  std::istringstream lines(ReadTestData(folder + "/cases.txt", caller));
  std::vector<FixtureCase> cases;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    FixtureCase c;
    words >> c.file;
    for (std::string word; words >> word;) c.args.push_back(word);
    if (!c.file.empty()) cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace quillon::testing
