// The marks the viewer draws for findings: where each is, made in one pass
// over the commands of the files with findings, and at most as many as the
// findings shown.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "ldraw/diagnostic_marks.h"
#include "ldraw/limits.h"
#include "ldraw/model.h"
#include "ldraw/report.h"
#include "temp_folder.h"

namespace quillon::ldraw {
namespace {

using quillon::testing::TempFolder;

// Findings chosen by the test, and their marks made while the graph stands.
class ChosenFindings : public ModelChecks {
 public:
  explicit ChosenFindings(Diagnostics findings) : findings_(std::move(findings)) {}
  void Check(ModelGraph& graph, int root, std::string_view, LineSink*, const std::string&,
             Report&) override {
    marks = DiagnosticMarks(graph, root, findings_, &work);
  }
  std::vector<Mark> marks;
  MarkWork work;

 private:
  Diagnostics findings_;
};

// A mark's points as numbers, to compare.
std::vector<std::array<float, 3>> Points(const Mark& mark) {
  std::vector<std::array<float, 3>> points;
  for (const Vec3& p : mark) points.push_back({p.x, p.y, p.z});
  return points;
}

Diagnostic Finding(const std::string& file, int line) {
  Diagnostic d;
  d.file = file;
  d.line = line;
  d.severity = Severity::Error;
  d.code = "chosen";
  d.message = "chosen by the test";
  return d;
}

void Read(const std::string& path, ModelChecks& checks) {
  Resolver resolver;
  ModelOptions options;
  options.pieces = true;
  options.checks = &checks;
  std::string error;
  ASSERT_TRUE(ReadModel(path, resolver, ColourTable(), error, options)) << error;
}

TEST(DiagnosticMarks, EachFindingIsMarkedWhereItsLineDraws) {
  TempFolder folder;
  std::ofstream(folder / "sub.dat") << "2 24 0 0 0 1 0 0\n";
  std::ofstream(folder / "m.ldr") << "0 a model\n"                             // 1
                                     "3 16 0 0 0 1 0 0 0 0 1\n"                // 2
                                     "1 16 5 0 0 1 0 0 0 1 0 0 0 1 sub.dat\n"  // 3
                                     "4 16 0 0 0 1 0 0 1 0 1 0 0 1\n";         // 4
  const std::string m = folder / "m.ldr", sub = folder / "sub.dat";
  ChosenFindings checks({Finding(m, 2), Finding(m, 0), Finding(m, 3), Finding(m, 4), Finding(m, 2),
                         Finding(sub, 1), Finding(m, 1), Finding("elsewhere.dat", 2)});
  Read(m, checks);
  const std::vector<Mark>& marks = checks.marks;
  ASSERT_EQ(marks.size(), 8u);
  // A triangle's outline: three segments, two points each.
  using Points3 = std::vector<std::array<float, 3>>;
  EXPECT_EQ(Points(marks[0]),
            (Points3{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}}));
  EXPECT_TRUE(marks[1].empty()) << "no line";
  EXPECT_EQ(marks[2].size(), 24u) << "the box of what the reference draws: 12 edges";
  EXPECT_EQ(marks[3].size(), 8u) << "a quad's four edges";
  EXPECT_EQ(Points(marks[4]), Points(marks[0])) << "two findings of one line";
  EXPECT_EQ(Points(marks[5]), (Points3{{5, 0, 0}, {6, 0, 0}}))
      << "a line of the file below, where it is placed";
  EXPECT_TRUE(marks[6].empty()) << "a comment draws nothing";
  EXPECT_TRUE(marks[7].empty()) << "a file the model does not place";
}

// A file of many lines with findings on many of them: each command is looked
// at once, and a line's mark made once for all its findings.
TEST(DiagnosticMarks, AreMadeInOnePassOverTheCommands) {
  TempFolder folder;
  constexpr int kLines = 3000;
  std::ostringstream text;
  for (int i = 0; i < kLines; ++i)
    text << "3 16 " << i << " 0 0 " << i + 1 << " 0 0 " << i + 2 << " 0 0\n";
  std::ofstream(folder / "m.dat") << text.str();
  const std::string m = folder / "m.dat";
  Diagnostics findings;
  for (int line = 1; line <= kLines; line += 2) findings.push_back(Finding(m, line));
  for (int line = 1; line <= kLines; line += 6) findings.push_back(Finding(m, line));
  ChosenFindings checks(findings);
  Read(m, checks);
  EXPECT_LE(checks.work.commandsRead, static_cast<size_t>(kLines));
  EXPECT_EQ(checks.work.marksMade, static_cast<size_t>(kLines / 2));
  for (size_t i = 0; i < findings.size(); ++i) EXPECT_EQ(checks.marks[i].size(), 6u) << i;
}

// The findings a file keeps, and so the marks made, are at most the shown
// number; the rest are counted.
TEST(DiagnosticMarks, AFileKeepsAtMostTheShownNumberOfFindings) {
  Report report;
  for (int line = 2500; line > 0; --line) report.diagnostics.push_back(Finding("a.dat", line));
  for (int line = 1; line <= 3; ++line) report.diagnostics.push_back(Finding("b.dat", line));
  report.diagnostics.push_back(Finding("a.dat", 0));
  SortAndLimit(report);
  ASSERT_EQ(report.diagnostics.size(), kMaxDiagnosticsPerFile + 3);
  EXPECT_EQ(report.omitted, 2501 - kMaxDiagnosticsPerFile);
  EXPECT_EQ(report.Errors(), 2504u);
  EXPECT_EQ(report.diagnostics.front().line, 0);
  EXPECT_EQ(report.diagnostics[kMaxDiagnosticsPerFile - 1].line,
            static_cast<int>(kMaxDiagnosticsPerFile) - 1);
  EXPECT_EQ(report.diagnostics[kMaxDiagnosticsPerFile].file, "b.dat");
}

}  // namespace
}  // namespace quillon::ldraw
