// Reading models: a table of small file sets, each read from its first file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "ldraw/model.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using quillon::testing::TempFolder;

// Answers one name with a one-triangle file, as the panel would, and holds
// two built-in files (as Quillon holds its origin markers): three lines and
// eight triangles.
class FakeGenerated : public GeneratedPrimitives {
 public:
  std::optional<std::string> Generate(std::string_view name) override {
    asked.emplace_back(name);
    if (name != "48\\1-4cyli.dat") return std::nullopt;
    return std::string("0 BFC CERTIFY CCW\r\n3 16 0 0 0 1 0 0 0 0 1\r\n");
  }
  std::optional<std::string> BuiltIn(std::string_view name) override {
    if (name == "zerobase.dat")
      return std::string("2 4 -1 0 0 1 0 0\r\n2 2 0 -1 0 0 1 0\r\n2 1 0 0 -1 0 0 1\r\n");
    if (name != "point.dat") return std::nullopt;
    std::string text = "0 BFC CERTIFY CCW\r\n";
    for (int z = 1; z <= 8; ++z) text += "3 16 0 0 0 1 0 0 0 0 " + std::to_string(z) + "\r\n";
    return text;
  }
  std::vector<std::string> asked;
};

struct ModelCase {
  const char* name;
  // Paths relative to the folder; the first is the model.
  std::vector<std::pair<std::string, std::string>> files;
  std::function<void(const Model&)> check;
};
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

void Write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

Model ReadCase(const ModelCase& c, const TempFolder& folder, FakeGenerated& generated) {
  for (const auto& [path, text] : c.files) Write(folder / path, text);
  Resolver resolver({folder / "library"}, &generated);
  ColourTable colours;
  std::string error;
  std::optional<Model> model = ReadModel(folder / c.files.front().first, resolver, colours, error);
  EXPECT_TRUE(model) << error;
  return model ? std::move(*model) : Model{};
}

void ExpectPoint(const Vec3& p, float x, float y, float z) {
  EXPECT_FLOAT_EQ(p.x, x);
  EXPECT_FLOAT_EQ(p.y, y);
  EXPECT_FLOAT_EQ(p.z, z);
}

// The first triangle's corners in stored (counter-clockwise) order, by x.
std::vector<float> CornerXs(const Model& m) {
  if (m.mesh.triangles.empty()) return {};
  const Triangle& t = m.mesh.triangles.front();
  return {t.p[0].x, t.p[1].x, t.p[2].x};
}

// Each finding as its line and code.
std::vector<std::pair<int, std::string>> Found(const Model& m) {
  std::vector<std::pair<int, std::string>> found;
  for (const Diagnostic& d : m.report.diagnostics) found.emplace_back(d.line, d.code);
  return found;
}

std::string Text(const Model& m) { return DiagnosticsText(m.report, "m.dat"); }

const std::string kCcwTriangle = "0 BFC CERTIFY CCW\n3 16 0 0 0 1 0 0 2 0 1\n";
const std::vector<float> kKept = {0, 1, 2}, kReversed = {2, 1, 0};

class ModelTable : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelTable, Reads) {
  TempFolder folder;
  FakeGenerated generated;
  const Model model = ReadCase(GetParam(), folder, generated);
  GetParam().check(model);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ModelTable,
    ::testing::Values(
        ModelCase{"MatrixComposition",
                  {{"m.dat", "1 16 10 0 0 2 0 0 0 2 0 0 0 2 a.dat\n"},
                   // a quarter turn about y: x -> -z... (x' = z, z' = -x)
                   {"a.dat", "1 16 0 5 0 0 0 1 0 1 0 -1 0 0 b.dat\n"},
                   {"b.dat", "2 24 1 0 0 0 0 1\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.lines.size(), 1u);
                    ExpectPoint(m.mesh.lines[0].p[0], 10, 10, -2);
                    ExpectPoint(m.mesh.lines[0].p[1], 12, 10, 0);
                    EXPECT_TRUE(m.report.Clean());
                  }},
        ModelCase{"ColourThroughTwoLevels",
                  {{"m.dat", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.dat\n3 2 0 0 0 1 0 0 0 0 1\n"},
                   {"b.dat",
                    "3 16 0 0 0 1 0 0 0 0 1\n2 24 0 0 0 1 0 0\n5 16 0 0 0 1 0 0 0 1 0 0 -1 0\n"}},
                  [](const Model& m) {
                    const ColourEntry red = *ColourTable().Find(4);
                    ASSERT_EQ(m.mesh.triangles.size(), 2u);
                    EXPECT_EQ(m.mesh.triangles[0].colour, red.face);
                    EXPECT_EQ(m.mesh.triangles[1].colour, ColourTable().Find(2)->face);
                    EXPECT_EQ(m.mesh.lines.at(0).colour, red.edge);
                    EXPECT_EQ(m.mesh.conditionalLines.at(0).colour, red.face);
                  }},
        ModelCase{"DirectColourAndEdgeOfDirectColour",
                  {{"m.dat", "1 0x2FF8000 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", "3 16 0 0 0 1 0 0 0 0 1\n2 24 0 0 0 1 0 0\n"}},
                  [](const Model& m) {
                    EXPECT_EQ(m.mesh.triangles.at(0).colour, 0xFF8000FFu);
                    EXPECT_EQ(m.mesh.lines.at(0).colour, 0x000000FFu);
                  }},
        ModelCase{"CcwFileKeepsCorners",
                  {{"m.dat", "0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", kCcwTriangle}},
                  [](const Model& m) {
                    EXPECT_EQ(CornerXs(m), kKept);
                    EXPECT_EQ(m.mesh.triangles[0].bfc, FaceBfc::Certified);
                  }},
        ModelCase{"CwFileReverses",
                  {{"m.dat", "0 BFC CERTIFY CW\n3 16 0 0 0 1 0 0 2 0 1\n"}},
                  [](const Model& m) { EXPECT_EQ(CornerXs(m), kReversed); }},
        ModelCase{"WindingChangedInsideFile",
                  {{"m.dat",
                    "0 BFC CERTIFY CCW\n0 BFC CW\n3 16 0 0 0 1 0 0 2 0 1\n0 BFC CLIP CCW\n"
                    "4 16 0 0 0 1 0 0 1 0 1 0 0 1\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 3u);
                    EXPECT_EQ(CornerXs(m), kReversed);
                    EXPECT_EQ(m.mesh.triangles[1].p[1].x, 1);  // the quad as 0 1 2 and 0 2 3
                  }},
        ModelCase{"InvertNextReverses",
                  {{"m.dat",
                    "0 BFC CERTIFY CCW\n0 BFC INVERTNEXT\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", kCcwTriangle}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 2u);
                    EXPECT_EQ(m.mesh.triangles[0].p[0].x, 2);  // inverted
                    EXPECT_EQ(m.mesh.triangles[1].p[0].x, 0);  // only the next reference
                  }},
        ModelCase{"MirroredReferenceReverses",
                  {{"m.dat", "0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 -1 0 0 0 1 a.dat\n"},
                   {"a.dat", kCcwTriangle}},
                  [](const Model& m) { EXPECT_EQ(CornerXs(m), kReversed); }},
        ModelCase{"MirrorAndInvertNextCancel",
                  {{"m.dat",
                    "0 BFC CERTIFY CCW\n0 BFC INVERTNEXT\n1 16 0 0 0 -1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", kCcwTriangle}},
                  [](const Model& m) {
                    EXPECT_EQ(CornerXs(m), (std::vector<float>{0, -1, -2}));
                  }},
        ModelCase{"NotCertifiedAndNoClip",
                  {{"m.dat",
                    "0 BFC CERTIFY\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 "
                    "1 b.dat\n"},
                   {"a.dat", "3 16 0 0 0 1 0 0 2 0 1\n"},
                   {"b.dat",
                    "0 BFC CERTIFY CW\n0 BFC NOCLIP\n3 16 0 0 0 1 0 0 2 0 1\n0 BFC CLIP\n"
                    "3 16 0 0 0 1 0 0 2 0 1\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 3u);
                    EXPECT_EQ(m.mesh.triangles[0].bfc, FaceBfc::NotCertified);
                    EXPECT_EQ(m.mesh.triangles[1].bfc, FaceBfc::NotCertified);
                    EXPECT_EQ(m.mesh.triangles[1].p[0].x, 0);
                    EXPECT_EQ(m.mesh.triangles[2].bfc, FaceBfc::Certified);
                    EXPECT_EQ(m.mesh.triangles[2].p[0].x, 2);
                  }},
        // A certified file counts as certified only below certified files
        // that clip: not below a file without BFC, nor inside NOCLIP.
        ModelCase{"CertifiedBelowUncertified",
                  {{"m.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"}, {"a.dat", kCcwTriangle}},
                  [](const Model& m) {
                    EXPECT_EQ(m.mesh.triangles.at(0).bfc, FaceBfc::NotCertified);
                  }},
        ModelCase{"CertifiedInsideNoClip",
                  {{"m.dat",
                    "0 BFC CERTIFY CCW\n0 BFC NOCLIP\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"
                    "0 BFC CLIP\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.dat\n"},
                   {"a.dat", "0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.dat\n"},
                   {"b.dat", kCcwTriangle}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 2u);
                    EXPECT_EQ(m.mesh.triangles[0].bfc,
                              FaceBfc::NotCertified);  // two levels below NOCLIP
                    EXPECT_EQ(m.mesh.triangles[1].bfc, FaceBfc::Certified);
                  }},
        ModelCase{"LateCertifyCertifiesNothing",
                  {{"m.dat",
                    "3 16 0 0 0 1 0 0 2 0 1\n0 BFC CERTIFY CCW\n3 16 0 0 0 1 0 0 2 0 1\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 2u);
                    EXPECT_EQ(m.mesh.triangles[1].bfc, FaceBfc::NotCertified);
                  }},
        ModelCase{"InvertNextOnlyForTheReferenceRightAfter",
                  {{"m.dat",
                    "0 BFC CERTIFY CCW\n0 BFC INVERTNEXT\n3 16 0 0 0 1 0 0 2 0 1\n"
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
                   {"a.dat", kCcwTriangle}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 2u);
                    EXPECT_EQ(m.mesh.triangles[1].p[0].x, 0);  // not inverted
                  }},
        ModelCase{"LinesNotUnderstood",
                  {{"m.dat",
                    "0 a comment\r\n7 1 2 3\r\n3 16 0 0 0 1 0\r\n\r\n0 BFC SIDEWAYS\r\n"
                    "2 red 0 0 0 1 1 1\r\n2 24 0 0 0 1 1 1\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1\r\n"
                    "3 16 0 0 0 1 0 0 0 0 1 extra\r\n"}},
                  [](const Model& m) {
                    std::vector<int> lines;
                    for (const Diagnostic& d : m.report.diagnostics) lines.push_back(d.line);
                    EXPECT_EQ(lines, (std::vector<int>{2, 3, 5, 6, 8, 9}));
                    EXPECT_EQ(m.report.diagnostics[0].code, "not-understood");
                    EXPECT_EQ(m.report.diagnostics[0].message, "unknown line type: 7 1 2 3");
                    EXPECT_EQ(m.mesh.lines.size(), 1u);
                    EXPECT_FALSE(m.report.Clean());
                  }},
        ModelCase{"UnknownColourIsDrawnMagenta",
                  {{"m.dat", "3 9999 0 0 0 1 0 0 0 0 1\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.triangles.size(), 1u);
                    EXPECT_EQ(m.mesh.triangles[0].colour, 0xFF00FFFFu);
                  }},
        ModelCase{
            "ReferenceLoop",
            {{"m.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n"},
             {"a.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.dat\n2 24 0 0 0 1 0 0\n"},
             {"b.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 A.DAT\n"}},
            [](const Model& m) {
              // Found in b.dat; shown on the model's own reference.
              EXPECT_EQ(Found(m), (std::vector<std::pair<int, std::string>>{{1, "reference-loop"}}))
                  << Text(m);
              EXPECT_NE(Text(m).find("b.dat:1"), std::string::npos) << Text(m);
              EXPECT_EQ(m.mesh.lines.size(), 1u);
            }},
        ModelCase{"BackslashAndMixedCase",
                  {{"m.dat",
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 S\\Sub Part.DAT\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 "
                    "48\\Edge.dat\n"},
                   {"s/sub part.dat", "2 24 0 0 0 1 0 0\n"},
                   {"library/P/48/edge.DAT", "2 24 0 0 0 2 0 0\n"}},
                  [](const Model& m) {
                    EXPECT_TRUE(m.report.Clean()) << Text(m);
                    EXPECT_EQ(m.mesh.lines.size(), 2u);
                    EXPECT_EQ(m.filesRead.size(), 3u);
                  }},
        ModelCase{"BesideWinsOverLibrary",
                  {{"m.dat",
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 x.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 y.dat\n"},
                   {"x.dat", "2 24 0 0 0 1 0 0\n"},
                   {"library/parts/x.dat", "2 24 0 0 0 5 0 0\n"},
                   {"library/models/y.dat", "2 24 0 0 0 7 0 0\n"}},
                  [](const Model& m) {
                    ASSERT_EQ(m.mesh.lines.size(), 2u);
                    EXPECT_EQ(m.mesh.lines[0].p[1].x, 1);
                    EXPECT_EQ(m.mesh.lines[1].p[1].x, 7);
                  }},
        ModelCase{"GeneratedFallbackAndMarkers",
                  {{"m.dat",
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 48/1-4CYLI.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 "
                    "zerobase.dat\n"
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 point.dat\n"}},
                  [](const Model& m) {
                    EXPECT_TRUE(m.report.Clean()) << Text(m);
                    EXPECT_EQ(m.report.generated, std::vector<std::string>{"48/1-4CYLI.dat"});
                    EXPECT_EQ(m.mesh.lines.size(), 3u);      // the axis cross
                    EXPECT_EQ(m.mesh.triangles.size(), 9u);  // 1 + the point's 8
                  }},
        ModelCase{"UnresolvedDrawsNothing",
                  {{"m.dat",
                    "1 16 0 0 0 1 0 0 0 1 0 0 0 1 nowhere.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 "
                    "nowhere.dat\n"}},
                  [](const Model& m) {
                    // Looked for once, reported on each line that names it.
                    EXPECT_EQ(Found(m),
                              (std::vector<std::pair<int, std::string>>{
                                  {1, "unresolved-reference"}, {2, "unresolved-reference"}}));
                    EXPECT_EQ(m.report.diagnostics[0].message, "nowhere.dat: not found");
                    EXPECT_TRUE(m.mesh.triangles.empty());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadModel, MissingFileGivesNoModel) {
  Resolver resolver;
  std::string error;
  EXPECT_FALSE(ReadModel("/nonexistent/m.dat", resolver, ColourTable(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadModel("/tmp", resolver, ColourTable(), error));
  EXPECT_EQ(error, "is a folder");
}

// An unreadable reference is listed; an unreadable model is an error.
TEST(ReadModel, UnreadableReferenceIsUnresolved) {
  if (quillon::testing::RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  if (!quillon::testing::PermissionsCanHideFiles())
    GTEST_SKIP() << "no mode makes a file unreadable here";
  TempFolder folder;
  Write(folder / "m.dat", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n");
  Write(folder / "a.dat", "2 24 0 0 0 1 0 0\n");
  std::filesystem::permissions(folder / "a.dat", std::filesystem::perms::none);
  Resolver resolver;
  std::string error;
  const std::optional<Model> model = ReadModel(folder / "m.dat", resolver, ColourTable(), error);
  ASSERT_TRUE(model);
  ASSERT_EQ(model->report.diagnostics.size(), 1u);
  EXPECT_EQ(model->report.diagnostics[0].message, "a.dat: Permission denied");

  EXPECT_FALSE(ReadModel(folder / "a.dat", resolver, ColourTable(), error));
  EXPECT_EQ(error, "Permission denied");
}

TEST(ColourTable, LdConfigReplacesTheBuiltInTable) {
  ColourTable table;
  EXPECT_FALSE(table.LoadLdConfig("0 just a comment\n"));
  EXPECT_TRUE(table.Find(4));
  EXPECT_TRUE(
      table.LoadLdConfig("0 !COLOUR Odd CODE 4 VALUE #102030 EDGE #405060\r\n"
                         "0 !COLOUR Glass CODE 500 VALUE #FFFFFF EDGE #000000 ALPHA 128\r\n"));
  EXPECT_EQ(table.Find(4)->face, 0x102030FFu);
  EXPECT_EQ(table.Find(4)->edge, 0x405060FFu);
  EXPECT_EQ(table.Find(500)->face, 0xFFFFFF80u);
  EXPECT_FALSE(table.Find(1));
}

}  // namespace
}  // namespace quillon::ldraw
