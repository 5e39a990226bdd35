// The desktop entry that puts the window in the applications menu.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace quillon::testing {
namespace {

std::map<std::string, std::string> DesktopEntry() {
  const auto path = std::filesystem::path(QUILLON_SOURCE_DIR) / "data/quillon.desktop";
  std::ifstream in(path);
  std::map<std::string, std::string> keys;
  for (std::string line; std::getline(in, line);) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

// A menu shows the generic name beside the program's own: it says what kind
// of program this is, in plain words, and names no product.
TEST(DesktopEntryTest, TheGenericNameDescribesTheKindOfProgram) {
  const std::map<std::string, std::string> entry = DesktopEntry();
  ASSERT_EQ(entry.count("GenericName"), 1u);
  const std::string& generic = entry.at("GenericName");
  EXPECT_EQ(generic.find(entry.at("Name")), std::string::npos);
  std::istringstream words(generic);
  std::string word;
  words >> word;
  while (words >> word) {
    if (word == "LDraw") continue;  // the format's own name
    EXPECT_FALSE(std::isupper(static_cast<unsigned char>(word[0]))) << generic;
  }
}

}  // namespace
}  // namespace quillon::testing
