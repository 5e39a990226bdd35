// The model's limits and the files it must refuse or read in another way:
// counting without expansion, deep chains, loops, files that are not files,
// numbers that are no geometry, floods of bad lines, MPD files, and the
// files kept between readings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ldraw/model.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using quillon::testing::TempFolder;
using quillon::testing::WriteText;

const std::string kPlacement = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ";

std::optional<Model> Read(const std::string& path, ModelOptions options = {},
                          ParseCache* cache = nullptr) {
  Resolver resolver;
  std::string error;
  std::optional<Model> model = ReadModel(path, resolver, ColourTable(), error, options, cache);
  EXPECT_TRUE(model) << error;
  return model;
}

std::vector<std::pair<int, std::string>> Found(const Model& m) {
  std::vector<std::pair<int, std::string>> found;
  for (const Diagnostic& d : m.report.diagnostics) found.emplace_back(d.line, d.code);
  return found;
}

// Eight levels of twenty references each down to one triangle.
void WriteFanOut(const TempFolder& folder, const std::string& last) {
  WriteText(folder / "f0.dat", last);
  for (int level = 1; level <= 8; ++level) {
    std::string text;
    for (int k = 0; k < 20; ++k) text += kPlacement + "f" + std::to_string(level - 1) + ".dat\n";
    WriteText(folder / ("f" + std::to_string(level) + ".dat"), text);
  }
}

TEST(ModelLimits, FanOutIsCountedWithoutExpansionAndNotDrawnOverTheLimit) {
  TempFolder folder;
  WriteFanOut(folder, "3 16 0 0 0 1 0 0 0 0 1\n");
  const std::optional<Model> m = Read(folder / "f8.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->report.counts.triangles, 25'600'000'000u);
  EXPECT_EQ(m->report.counts.files, 9u);
  EXPECT_FALSE(m->report.drawn);
  EXPECT_TRUE(m->mesh.triangles.empty());
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{{0, "too-large"}}));

  // An empty last file draws nothing at all: read at once, not walked 20^8 times.
  WriteFanOut(folder, "");
  const std::optional<Model> empty = Read(folder / "f8.dat");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->report.drawn);
  EXPECT_EQ(empty->report.counts.references, 26'947'368'420u);
}

TEST(ModelLimits, MaxFacesIsTheDrawingBudget) {
  TempFolder folder;
  WriteText(folder / "m.dat", kPlacement + "a.dat\n" + kPlacement + "a.dat\n");
  WriteText(folder / "a.dat", "4 16 0 0 0 1 0 0 1 0 1 0 0 1\n");
  ModelOptions options;
  options.maxFaces = 2;
  EXPECT_EQ(Read(folder / "m.dat", options)->mesh.triangles.size(), 4u);  // two quads: two faces
  options.maxFaces = 1;
  EXPECT_FALSE(Read(folder / "m.dat", options)->report.drawn);
}

TEST(ModelLimits, DeepChainIsCutAtTheLimitWithoutRecursion) {
  TempFolder folder;
  const int files = 20'000;
  for (int i = 0; i < files; ++i)
    WriteText(folder / ("c" + std::to_string(i) + ".dat"),
              i + 1 < files ? kPlacement + "c" + std::to_string(i + 1) + ".dat\n"
                            : "2 24 0 0 0 1 0 0\n");
  const std::optional<Model> m = Read(folder / "c0.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{{1, "too-deep"}}));
  EXPECT_EQ(m->report.counts.files, 258u);  // the model and 256 levels, then the one refused
  EXPECT_EQ(m->report.counts.lines, 0u);

  // 256 levels are allowed.
  WriteText(folder / "c256.dat", "2 24 0 0 0 1 0 0\n");
  const std::optional<Model> allowed = Read(folder / "c0.dat");
  EXPECT_TRUE(allowed->report.diagnostics.empty());
  EXPECT_EQ(allowed->mesh.lines.size(), 1u);
}

TEST(ModelLimits, FilesReferencingEachOtherAreEachReadOnce) {
  TempFolder folder;
  const int n = 15;
  for (int i = 0; i < n; ++i) {
    std::string text = "2 24 0 0 0 1 0 0\n";
    for (int j = 0; j < n; ++j)
      if (j != i) text += kPlacement + "w" + std::to_string(j) + ".dat\n";
    WriteText(folder / ("w" + std::to_string(i) + ".dat"), text);
  }
  const std::optional<Model> m = Read(folder / "w0.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->report.counts.files, 15u);
  ASSERT_FALSE(m->report.diagnostics.empty());
  for (const Diagnostic& d : m->report.diagnostics)
    EXPECT_EQ(d.code, "reference-loop") << d.message;
}

TEST(ModelLimits, OnlyRegularFilesAreRead) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo.dat").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "dir.dat");
  // A sparse file over the size limit: one reference refused, not the model.
  { std::ofstream(folder / "big.dat"); }
  std::filesystem::resize_file(folder / "big.dat", (256ull << 20) + 1);
  WriteText(folder / "m.dat", kPlacement + "fifo.dat\n" + kPlacement + "dir.dat\n" + kPlacement +
                                  "big.dat\n" + "2 24 0 0 0 1 0 0\n");
  const std::optional<Model> m = Read(folder / "m.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{
                           {1, "not-a-file"}, {2, "not-a-file"}, {3, "too-large"}}));
  EXPECT_EQ(m->report.diagnostics[0].message, "fifo.dat is a FIFO");
  EXPECT_EQ(m->mesh.lines.size(), 1u);

  // As the model: refused at once, before any read could wait for a writer.
  Resolver resolver;
  std::string error;
  EXPECT_FALSE(ReadModel(folder / "fifo.dat", resolver, ColourTable(), error));
  EXPECT_EQ(error, "is a FIFO");
  EXPECT_FALSE(ReadModel("/dev/null", resolver, ColourTable(), error));
  EXPECT_EQ(error, "is a device");
  EXPECT_FALSE(ReadModel(folder / "big.dat", resolver, ColourTable(), error));
  EXPECT_EQ(error, "256 MiB, more than the limit of 256 MiB");
}

// Paths the file system cannot make canonical: a loop of links, a link to a
// pipe (as /dev/stdin is when standard input is one). Each is a finding on
// its reference, never an exception out of the model.
TEST(ModelLimits, LinkLoopsAndLinksToPipesAreFindings) {
  TempFolder folder;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::filesystem::create_symlink("b.dat", folder / "a.dat");
  std::filesystem::create_symlink("a.dat", folder / "b.dat");
  std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(ends[0]), folder / "pipe.dat");
  WriteText(folder / "m.dat", kPlacement + "a.dat\n" + kPlacement + "pipe.dat\n2 24 0 0 0 1 0 0\n");
  ModelOptions pieces;
  pieces.pieces = true;
  for (const ModelOptions& options : {ModelOptions{}, pieces}) {
    const std::optional<Model> m = Read(folder / "m.dat", options);
    ASSERT_TRUE(m);
    EXPECT_EQ(Found(*m),
              (std::vector<std::pair<int, std::string>>{{1, "reference-loop"}, {2, "not-a-file"}}));
    EXPECT_EQ(m->report.diagnostics[0].message, "a.dat: Too many levels of symbolic links");
  }
  // The loop as the model: not read, or, given as text, read as that name.
  Resolver resolver;
  std::string error;
  EXPECT_FALSE(ReadModel(folder / "a.dat", resolver, ColourTable(), error));
  EXPECT_EQ(error, "Too many levels of symbolic links");
  const Model text =
      ReadModelText(kPlacement + "b.dat\n", folder / "a.dat", resolver, ColourTable());
  EXPECT_EQ(Found(text), (std::vector<std::pair<int, std::string>>{{1, "reference-loop"}}));
  ::close(ends[0]);
  ::close(ends[1]);
}

// A reference name of any length is walked a part at a time, never split
// into a list of its parts (50 MB of x/x/x/... once took 34 times that).
TEST(ModelLimits, LongReferenceNameIsResolvedWithoutCopiesOfItsParts) {
  TempFolder folder;
  std::string name;
  for (int i = 0; i < 500'000; ++i) name += "x/";
  std::filesystem::create_directory(folder / "x");
  WriteText(folder / "m.dat", kPlacement + name + "a.dat\n");
  const std::optional<Model> m = Read(folder / "m.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{{1, "unresolved-reference"}}));
  std::string quoted;
  for (int i = 0; i < 40; ++i) quoted += "x/";
  EXPECT_EQ(m->report.diagnostics[0].message, quoted + "...: not found");
}

TEST(ModelLimits, FloodOfBadLinesKeepsAThousandAndCountsTheRest) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "junk\n";
  // A long line is quoted in part, and what could drive a terminal escaped.
  text += "9 \x1b[31m" + std::string(200, 'x') + "\n";
  WriteText(folder / "m.dat", text);
  const std::optional<Model> m = Read(folder / "m.dat");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->report.diagnostics.size(), 1000u);
  EXPECT_EQ(m->report.omitted, 4001u);
  EXPECT_EQ(m->report.Errors(), 5001u);
  EXPECT_NE(DiagnosticsText(m->report, "m.dat").find("\nm.dat: 4001 more\n"), std::string::npos);

  WriteText(folder / "m.dat", "9 \x1b[31m" + std::string(200, 'x') + "\n");
  const std::optional<Model> one = Read(folder / "m.dat");
  EXPECT_EQ(one->report.diagnostics.at(0).message,
            "unknown line type: 9 \\x1b[31m" + std::string(73, 'x') + "...");
}

TEST(ModelLimits, NumbersMustBeFiniteGeometry) {
  TempFolder folder;
  WriteText(folder / "m.dat",
            "3 16 nan 0 0 1 0 0 0 0 1\n3 16 0 inf 0 1 0 0 0 0 1\n3 16 0 0 3e38 1 0 0 0 0 1\n"
            "3 16 0 0 1e9 1 0 0 0 0 1\n");
  const std::optional<Model> m = Read(folder / "m.dat");
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{
                           {1, "not-understood"}, {2, "not-understood"}, {3, "not-understood"}}));
  EXPECT_EQ(m->mesh.triangles.size(), 1u);
}

TEST(ModelLimits, LoneCarriageReturnsEndLines) {
  TempFolder folder;
  WriteText(folder / "m.dat", "0 Mac file\r2 24 0 0 0 1 0 0\r2 24 0 0 0 2 0 0\r");
  const std::optional<Model> m = Read(folder / "m.dat");
  EXPECT_TRUE(m->report.diagnostics.empty());
  EXPECT_EQ(m->mesh.lines.size(), 2u);
}

TEST(ModelMpd, EmbeddedNamesResolveBeforeFoldersAndDataIsNotDrawn) {
  TempFolder folder;
  WriteText(folder / "m.mpd", "0 FILE main.ldr\r\n" + kPlacement + "sub.ldr\r\n" + kPlacement +
                                  "Other.LDR\r\n0 NOFILE\r\n"
                                  "0 FILE sub.ldr\r\n3 16 0 0 0 1 0 0 0 0 1\r\n0 NOFILE\r\n"
                                  "0 !DATA picture.png\r\n0 !: iVBORw0KGgo=\r\n"
                                  "0 FILE other.ldr\r\n2 24 0 0 0 1 0 0\r\n9 not understood\r\n");
  WriteText(folder / "sub.ldr",
            "4 16 0 0 0 1 0 0 1 0 1 0 0 1\n");  // beside it, but the MPD's own wins
  const std::optional<Model> m = Read(folder / "m.mpd");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->mesh.triangles.size(), 1u);
  EXPECT_EQ(m->mesh.lines.size(), 1u);
  EXPECT_EQ(m->report.counts.files, 3u);
  // Lines are numbered as in the whole file.
  EXPECT_EQ(Found(*m), (std::vector<std::pair<int, std::string>>{{8, "data-not-drawn"},
                                                                 {12, "not-understood"}}));
  EXPECT_EQ(m->filesRead, std::vector<std::string>{folder / "m.mpd"});
}

TEST(ModelMpd, ReferencedMpdDrawsItsModel) {
  TempFolder folder;
  WriteText(folder / "m.dat", kPlacement + "parts.mpd\n");
  WriteText(folder / "parts.mpd",
            "0 FILE a.ldr\n" + kPlacement + "b.ldr\n0 FILE b.ldr\n2 24 0 0 0 1 0 0\n");
  const std::optional<Model> m = Read(folder / "m.dat");
  EXPECT_TRUE(m->report.diagnostics.empty());
  EXPECT_EQ(m->mesh.lines.size(), 1u);
}

TEST(ParseCache, ReadsAgainOnlyWhatChanged) {
  TempFolder folder;
  WriteText(folder / "m.dat", kPlacement + "a.dat\n" + kPlacement + "b.dat\n");
  WriteText(folder / "a.dat", "2 24 0 0 0 1 0 0\n");
  WriteText(folder / "b.dat", "2 24 0 0 0 1 0 0\n");
  ParseCache cache;
  ReadResult why;
  Read(folder / "m.dat", {}, &cache);
  const auto a = cache.File(std::filesystem::canonical(folder / "a.dat"), why);
  const auto b = cache.File(std::filesystem::canonical(folder / "b.dat"), why);
  WriteText(folder / "b.dat", "2 24 0 0 0 1 0 0\n2 24 0 0 0 2 0 0\n");
  const std::optional<Model> again = Read(folder / "m.dat", {}, &cache);
  EXPECT_EQ(again->mesh.lines.size(), 3u);
  EXPECT_EQ(cache.File(std::filesystem::canonical(folder / "a.dat"), why), a);  // the same parse
  EXPECT_NE(cache.File(std::filesystem::canonical(folder / "b.dat"), why), b);
}

}  // namespace
}  // namespace quillon::ldraw
