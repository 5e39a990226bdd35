#include "ldraw/file_checks.h"

#include "ldraw/bfc_checks.h"
#include "ldraw/duplicate_lines.h"
#include "ldraw/geometry_checks.h"
#include "ldraw/header_checks.h"

namespace quillon::ldraw {

namespace {

// Lines that end otherwise than CR LF (the library's line termination):
// one finding, on the first.
void LineEnds(const CheckedFile& file, Findings& findings) {
  const std::string_view t = file.text;
  size_t count = 0;
  int line = 1, first = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool lone = t[i] == '\n' ? i == 0 || t[i - 1] != '\r' : t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n');
    if (lone && count++ == 0) first = line;
    if (t[i] == '\n' || lone) ++line;
  }
  if (count > 0)
    findings.Add(first, Severity::Warning, "line-ends",
                 std::to_string(count) + (count == 1 ? " line ends" : " lines end") + " otherwise than CR LF");
}

}  // namespace

Diagnostics CheckFileText(const CheckedFile& file, Omitted* omitted) {
  Findings findings(file);
  HeaderChecks header(file, findings);
  BfcChecks bfc(file, findings);
  DuplicateLines duplicates;
  const auto check = [&](const LdrawLine& line, const double* numbers) {
    const int number = line.number - file.firstLine + 1;  // within the checked text
    if (file.headerChecks) header.Line(line, number);
    bfc.Line(line, number);
    if (line.kind != LineKind::Drawing) return;
    const DrawingLine drawing = DrawingLineOf(line, numbers);
    CheckGeometry(drawing, number, findings);
    duplicates.Add(drawing, line.text, number);
  };
  if (file.lines) {
    for (const LdrawLine& line : file.lines->lines) check(line, file.lines->NumbersOf(line));
  } else {
    ForEachLdrawLine(file.text, file.firstLine, check);
  }
  if (file.headerChecks) header.Finish();
  if (file.headerChecks) LineEnds(file, findings);
  bfc.Finish();
  duplicates.Finish(findings);
  if (omitted) {
    omitted->count += findings.Omitted().count;
    omitted->errors += findings.Omitted().errors;
  }
  return findings.Take();
}

}  // namespace quillon::ldraw
