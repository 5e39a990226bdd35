// Every name quillon-gen gives a file of any type, with the library's
// conventions off and on, is one the viewer makes in memory: the name read
// from the file's own Name line, parsed back and generated, gives the file
// byte for byte.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "gen_runner.h"
#include "generation/types/primitive_types.h"
#include "primitives/engine_primitives.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using primitives::EnginePrimitives;

using quillon::testing::FileText;
using quillon::testing::RunGen;
using quillon::testing::TempFolder;

using Args = std::vector<std::string>;

// The inputs tried for a type: the divisions and fractions that name files
// differently (quarters of 16 and 48, reduced and unreduced fractions of
// other counts, the folder of 8), and sizes or torus ratios where the type
// has them. quillon-gen refuses what the type cannot be made with.
std::vector<Args> InputsFor(const PrimitiveType& type) {
  std::vector<Args> inputs;
  for (const char* divisions : {"16", "48", "8", "24", "32"})
    for (const char* segments : {"1-4", "2-4", "3-4", "4-4", "1", "3", "6"})
      inputs.push_back({"--divisions", divisions, "--segments", segments});
  if (type.usesTorusInputs) {
    // Named by the ratio alone, a torus is made with the start-up major
    // radius, 2: ratios below 1 (t) and from 1 (r).
    for (const char* kind : {"inside", "outside", "tube"})
      for (const char* tube : {"1", "0.5", "0.6666", "3", "4.25"})
        for (const char* divisions : {"16", "48"})
          inputs.push_back(
              {"--divisions", divisions, "--segments", "1", "--tube", tube, "--torus-kind", kind});
    // Step counts of three digits keep their last two.
    inputs.push_back({"--divisions", "120", "--segments", "4-4", "--tube", "0.5"});
    inputs.push_back({"--divisions", "200", "--segments", "150"});
  } else if (type.usesSize) {
    // Sizes below 10, of 10 and over (a stem of its own), and with a point.
    for (const char* size : {"1", "2.5", "9", "10", "12", "25"})
      for (const char* divisions : {"16", "48"})
        inputs.push_back({"--divisions", divisions, "--segments", "3-4", "--size", size});
  }
  for (Args& args : inputs) args.insert(args.begin(), {"--type", type.commandName});
  return inputs;
}

// The Name line's text in the form references are looked up in.
std::string NameOf(const std::string& file) {
  const std::string key = "0 Name: ";
  const size_t at = file.find(key);
  if (at == std::string::npos) return {};
  std::string name = file.substr(at + key.size(), file.find('\r', at) - at - key.size());
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) text += arg + " ";
  return text;
}

// The first line where two texts part, as "made | written".
std::string FirstDifference(const std::string& made, const std::string& written) {
  size_t at = 0;
  while (at < made.size() && at < written.size() && made[at] == written[at]) ++at;
  const auto line = [at](const std::string& text) {
    const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    return text.substr(from, text.find('\r', from) - from);
  };
  return line(made) + " | " + line(written);
}

struct TypeCase {
  Count16 type;
  bool conventions;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
  *os << FindPrimitiveType(c.type)->commandName << (c.conventions ? ", conventions" : "");
}

class EveryTypeName : public ::testing::TestWithParam<TypeCase> {};

TEST_P(EveryTypeName, ParsesBackToTheFileQuillonGenWrites) {
  const PrimitiveType& type = *FindPrimitiveType(GetParam().type);
  const bool conventions = GetParam().conventions;
  EnginePrimitives engine("Quillon", conventions);
  TempFolder folder;
  int made = 0;
  for (Args args : InputsFor(type)) {
    if (conventions) args.push_back("--library-conventions");
    const std::string path = folder / "p.dat";
    args.insert(args.end(), {"--author", "Quillon", "-o", path});
    const quillon::testing::GenResult r = RunGen(args);
    if (r.status == 2) continue;  // a combination the type is not made with
    ASSERT_EQ(r.status, 0) << Joined(args) << r.err;
    const std::string file = FileText(path);
    const std::string name = NameOf(file);
    const std::optional<std::string> text = engine.Generate(name);
    ++made;
    if (!text) {
      ADD_FAILURE() << name << " is not made in memory (" << Joined(args) << ")";
      continue;
    }
    EXPECT_TRUE(*text == file) << name << " differs (" << Joined(args)
                               << "): " << FirstDifference(*text, file);
  }
  EXPECT_GT(made, 0) << "no inputs make a " << type.commandName;
}

// With Older library names the engine makes the older names quillon-gen
// makes, byte for byte; without it none of them, and today's names alike
// (an alias's name, 4-4rin10.dat, is today's ring without the conventions,
// and the engine reads a name under either setting).
TEST(OlderNames, AreMadeInMemoryWithTheSettingOnly) {
  const struct {
    const char* name;
    bool conventions;
  } cases[] = {{"48\\4-4ri10.dat", true}, {"1-4edg.dat", false}, {"ring3.dat", true}};
  TempFolder folder;
  for (const auto& c : cases) {
    EnginePrimitives older("Quillon", c.conventions, true), plain("Quillon", c.conventions);
    Args args = {"--from-name", c.name, "--older-names", "--author",
                 "Quillon",     "-o",   folder / "p.dat"};
    if (c.conventions) args.push_back("--library-conventions");
    const quillon::testing::GenResult r = RunGen(args);
    ASSERT_EQ(r.status, 0) << c.name << r.err;
    EXPECT_EQ(older.Generate(c.name), FileText(folder / "p.dat")) << c.name;
    EXPECT_EQ(plain.Generate(c.name), std::nullopt) << c.name;
  }
  EnginePrimitives older("Quillon", true, true), plain("Quillon", true);
  for (const char* name : {"1-4ring10.dat", "4-4rin10.dat"})
    EXPECT_EQ(older.Generate(name), plain.Generate(name));
  EXPECT_EQ(older.Generate("1-4co1000.dat"), std::nullopt);
}

std::vector<TypeCase> AllTypes() {
  std::vector<TypeCase> cases;
  for (const PrimitiveType& type : PrimitiveTypes())
    for (bool conventions : {false, true}) cases.push_back({type.index, conventions});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Types, EveryTypeName, ::testing::ValuesIn(AllTypes()),
                         [](const auto& info) {
                           std::string n;
                           for (char c :
                                std::string(FindPrimitiveType(info.param.type)->commandName))
                             n += std::isalnum(c) ? c : '_';
                           return n + (info.param.conventions ? "_Conventions" : "");
                         });

}  // namespace
}  // namespace quillon::ldraw
