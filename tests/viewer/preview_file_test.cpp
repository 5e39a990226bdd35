// Quillon's preview in the viewer: the zoom file is seen through, and the
// output text is judged as the file its Name line names.
#include "viewing/preview_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ldraw/report.h"
#include "temp_folder.h"
#include "viewing/model_source.h"

namespace quillon::viewer {
namespace {

using quillon::testing::TempFolder;
using quillon::testing::WriteText;

// Case does not matter, a suffix must be a dash with digits after it, and the whole name has to
// fit: a letter in front or another extension is refused.
TEST(PreviewFile, ZoomFileNames) {
  const std::pair<const char*, bool> cases[] = {{"QLtempZ.dat", true},    {"qltempz.DAT", true},
                                                {"QLtempZ-2.dat", true},  {"QLtempZ-12.dat", true},
                                                {"QLtemp.dat", false},    {"QLtempZ-.dat", false},
                                                {"QLtempZ-x.dat", false}, {"QLtempZ.ldr", false},
                                                {"xQLtempZ.dat", false}};
  for (const auto& [name, zoom] : cases) EXPECT_EQ(IsZoomFileName(name), zoom) << name;
}

// The text is passed in, so nothing is read from disk here. To count as a zoom file, a text must
// hold a single reference at the origin, scaled alike and positively on the three axes, and
// nothing else that draws.
TEST(PreviewFile, ZoomFilePlacesOneFileUniformlyScaled) {
  struct Case {
    const char* text;
    float scale;  // 0: not a zoom file's text
  };
  const Case cases[] = {
      {"0 time-stamp: x\r\n0 Author: Quillon\r\n1 16  0 0 0  2 0 0  0 2 0  0 0 2  "
       "QLtemp.dat\r\n0\r\n\r\n",
       2},
      {"1 16 0 0 0 0.125 0 0 0 0.125 0 0 0 0.125 QLtemp-2.dat\n", 0.125f},
      {"1 16 1 0 0 2 0 0 0 2 0 0 0 2 QLtemp.dat\n", 0},                    // moved
      {"1 16 0 0 0 2 0 0 0 3 0 0 0 2 QLtemp.dat\n", 0},                    // not alike
      {"1 16 0 0 0 -1 0 0 0 -1 0 0 0 -1 QLtemp.dat\n", 0},                 // mirrored
      {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 QLtemp.dat\n2 24 0 0 0 1 1 1\n", 0},  // draws itself
      {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 b.dat\n", 0},
      {"0 nothing\n", 0},
  };
  // A scale of 0 in the table stands for no placement at all, so the first check compares presence
  // and the second runs only for real zoom files. The scales 2 and 0.125 are exact in binary,
  // which lets them be compared without a tolerance.
  for (const Case& c : cases) {
    const std::optional<ZoomPlacement> zoom = ZoomFilePlacement("/tmp/pv/QLtempZ.dat", c.text);
    ASSERT_EQ(zoom.has_value(), c.scale != 0) << c.text;
    if (!zoom) continue;
    EXPECT_EQ(zoom->scale, c.scale);
    // The reference gives a bare file name; the result is that name placed in the zoom file's own
    // folder.
    EXPECT_EQ(std::filesystem::path(zoom->placed).parent_path(), "/tmp/pv");
  }
}

// OutputTextLength gives a length in bytes, counted from the start, so the text before the markers
// can be cut out without changing its line numbers.
TEST(PreviewFile, OriginMarkersAreNotPartOfTheOutputText) {
  const std::string text = "0 Name: 4-4edge.dat\r\n2 24 1 0 0 0 0 1\r\n";
  const std::string zero = "1 16  0 0 0  1.125 0 0  0 1.125 0  0 0 1.125  zerobase.dat\r\n";
  const std::string torus =
      "1  9  0 0 0  1 0 0  0 1 0  0 0 1  4-4edge.dat\r\n"
      "1 12  1 0 0  0.25 0 0  0 0 0.25  0 1 0  4-4edge.dat\r\n\r\n" +
      zero + "1 12  1 0 0  0.125 0 0  0 0.125 0  0 0 0.125  point.dat\r\n";
  // The text's own references and blank lines stay.
  const std::string own = "0 Name: x.dat\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 4-4edge.dat\n\n";
  // The blank line before the markers still counts as text, hence the 2 added for its carriage
  // return and line feed. A reference to 4-4edge.dat does not by itself make a marker: the one in
  // the text's own last line stays. A file of nothing but a marker has length 0.
  const std::pair<std::string, size_t> cases[] = {
      {text, text.size()},
      {text + "\r\n" + zero, text.size() + 2},
      {text + "\r\n" + torus, text.size() + 2},
      {own, own.size()},
      {zero, 0},
  };
  for (const auto& [file, length] : cases) EXPECT_EQ(OutputTextLength(file), length) << file;
}

TEST(PreviewFile, NameLinePlacesTheTextInTheLibrary) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 Ring\r\n0 Name: 1-4ring3.dat\r\n", "p/1-4ring3.dat"},
      {"0 Name: 48\\1-4cyli.dat\n", "p/48/1-4cyli.dat"},
      {"0 Name: 8\\4-4edge.dat  \n", "p/8/4-4edge.dat"},
      {"0 Name: s\\3001s01.dat\n", "parts/s/3001s01.dat"},
      {"0 Ring\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n", ""},
  };
  for (const auto& [text, path] : cases) EXPECT_EQ(JudgedPath(text), path) << text;
}

// What quillon-check reports for a file, each line without the file's path.
std::string Findings(const ldraw::Report& report) {
  // The file is left out because the same text is read under two paths below; the rest, line
  // numbers included, must be equal.
  std::string text;
  for (const ldraw::Diagnostic& d : report.diagnostics)
    text += std::to_string(d.line) + ": " + d.code + ": " + d.message + "\n";
  return text;
}

// The same primitive is read twice, once from its place in the library and once through the zoom
// file, and both reads must give the same findings.
TEST(PreviewFile, TheViewerJudgesTheOutputTextAsTheFileItsNameNames) {
  TempFolder folder;
  // A ring whose second quad has two corners swapped: a bow-tie.
  const std::string text =
      "0 Ring  3 x 0.25\r\n0 Name: 1-4ring3.dat\r\n0 Author: Quillon\r\n0 Unofficial "
      "Primitive\r\n\r\n"
      "0 BFC CERTIFY CCW\r\n\r\n"
      "4 16 3 0 0 4 0 0 3.6956 0 1.5308 2.7717 0 1.1481\r\n"
      "4 16 2.7717 0 1.1481 2.8284 0 2.8284 3.6956 0 1.5308 2.1213 0 2.1213\r\n";
  // The preview differs from the saved file only in what follows the text: here the origin marker
  // comes after the blank line.
  WriteText(folder / "QLtemp.dat",
            text + "\r\n" + "1 16  0 0 0  4.5 0 0  0 4.5 0  0 0 4.5  zerobase.dat\r\n");
  WriteText(folder / "QLtempZ.dat",
            "0 Author: Quillon\r\n1 16  0 0 0  4 0 0  0 4 0  0 0 4  QLtemp.dat\r\n");
  std::filesystem::create_directories(folder / "p");
  WriteText(folder / "p/1-4ring3.dat", text + "\r\n");  // as Save As writes it

  // One source does both reads, so ModelScale has to follow the file read last: 1 for the saved
  // file, then 4 from the zoom file's matrix.
  std::unique_ptr<ModelSource> source = MakeModelSource(folder.Path());
  std::string error;
  const std::optional<ldraw::Model> saved = source->Read(folder / "p/1-4ring3.dat", error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(source->ModelScale(), 1);
  const std::optional<ldraw::Model> preview = source->Read(folder / "QLtempZ.dat", error);
  ASSERT_TRUE(preview) << error;
  EXPECT_EQ(source->ModelScale(), 4);
  EXPECT_EQ(Findings(preview->report), Findings(saved->report));
  EXPECT_NE(Findings(preview->report).find("9: bowtie-quad"), std::string::npos)
      << Findings(preview->report);
  // The text is judged as p/1-4ring3.dat, but each finding still names the file it was read from.
  for (const ldraw::Diagnostic& d : preview->report.diagnostics)
    EXPECT_EQ(std::filesystem::path(d.file).filename(), "QLtemp.dat");
  // Both files are watched; the origin marker is drawn.
  ASSERT_GE(preview->filesRead.size(), 2u);
  // The file that was opened comes first and the one it places second; the size check above keeps
  // these two indexes valid.
  EXPECT_EQ(preview->filesRead[0], folder / "QLtempZ.dat");
  EXPECT_EQ(preview->filesRead[1], folder / "QLtemp.dat");
  // The saved text has no reference line of its own, so a higher count shows that the preview's
  // references were read although they are not judged.
  EXPECT_GT(preview->report.counts.references, saved->report.counts.references);
}

}  // namespace
}  // namespace quillon::viewer
