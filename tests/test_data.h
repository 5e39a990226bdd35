// Files under tests/data, read whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillon::testing {

inline std::filesystem::path TestDataPath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

inline std::string ReadTestData(const std::string& name) {
  std::ifstream in(TestDataPath(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace quillon::testing
