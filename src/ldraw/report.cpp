#include "ldraw/report.h"


namespace quillon::ldraw {
namespace {

std::string Where(const Problem& p) {
  return p.line > 0 ? p.file + ":" + std::to_string(p.line) : p.file;
}

}  // namespace

std::string ReportText(const Report& report) {
  const Counts& c = report.counts;
  std::string text = "files " + std::to_string(c.files) + ", references " +
                     std::to_string(c.references) + ", lines " + std::to_string(c.lines) +
                     ", triangles " + std::to_string(c.triangles) + ", quads " +
                     std::to_string(c.quads) + ", conditional lines " +
                     std::to_string(c.conditionalLines) + "\n";
  for (const std::string& name : report.generated) text += "generated: " + name + "\n";
  for (const Problem& p : report.unresolved)
    text += Where(p) + ": unresolved reference " + p.text + " (" + p.reason + ")\n";
  for (const Problem& p : report.loops) text += Where(p) + ": reference loop through " + p.text + "\n";
  for (const Problem& p : report.notUnderstood)
    text += Where(p) + ": not understood (" + p.reason + "): " + p.text + "\n";
  return text;
}

std::string ReportSummary(const Report& report) {
  const Counts& c = report.counts;
  const auto count = [](size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string text = count(c.triangles + c.quads, "face", "faces") + ", " + count(c.lines, "line", "lines") +
                     ", " + count(c.conditionalLines, "conditional line", "conditional lines");
  if (!report.unresolved.empty()) {
    text += "; unresolved:";
    for (size_t i = 0; i < report.unresolved.size() && i < 5; ++i)
      text += " " + report.unresolved[i].text;
    if (report.unresolved.size() > 5) text += " ...";
  }
  if (!report.loops.empty()) text += "; " + count(report.loops.size(), "reference loop", "reference loops");
  if (!report.notUnderstood.empty()) {
    text += report.notUnderstood.size() == 1 ? "; not understood: line" : "; not understood: lines";
    for (size_t i = 0; i < report.notUnderstood.size() && i < 5; ++i)
      text += " " + std::to_string(report.notUnderstood[i].line);
    if (report.notUnderstood.size() > 5) text += " ...";
  }
  return text;
}

}  // namespace quillon::ldraw
