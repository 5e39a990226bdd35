#include "ldraw/file_checks.h"

#include "ldraw/bfc_checks.h"
#include "ldraw/check_codes.h"
#include "ldraw/duplicate_lines.h"
#include "ldraw/geometry_checks.h"
#include "ldraw/header_checks.h"
#include "ldraw/text_fields.h"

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
    findings.Add(first, Check::LineEnds,
                 std::to_string(count) + (count == 1 ? " line ends" : " lines end") +
                     " otherwise than CR LF");
}

}  // namespace

Diagnostics CheckFileText(const CheckedFile& file, Omitted* omitted) {
  Findings findings(file);
  HeaderChecks header(file, findings);
  BfcChecks bfc(file, findings);
  DuplicateLines duplicates;
  ForEachLine(file.text, [&](std::string_view line, int number) {
    if (file.headerChecks) header.Line(line, number);
    const std::optional<DrawingLine> drawing = ReadDrawingLine(line);
    bfc.Line(line, number, drawing.has_value());
    if (!drawing) return;
    CheckGeometry(*drawing, number, findings);
    duplicates.Add(*drawing, line, number);
  });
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
