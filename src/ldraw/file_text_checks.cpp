#include "ldraw/file_text_checks.h"

#include "ldraw/check_codes.h"
#include "ldraw/geometry_checks.h"

namespace quillon::ldraw {

namespace {

// Lines that end otherwise than CR LF (the library's line termination):
// one finding, on the first.
void LineEnds(const CheckedFile& file, Findings& findings) {
  const std::string_view t = file.text;
  size_t count = 0;
  int line = 1, first = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool lone = t[i] == '\n' ? i == 0 || t[i - 1] != '\r'
                                   : t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n');
    if (lone && count++ == 0) first = line;
    if (t[i] == '\n' || lone) ++line;
  }
  if (count > 0)
    findings.Add(first, Check::LineEnds,
                 std::to_string(count) + (count == 1 ? " line ends" : " lines end") +
                     " otherwise than CR LF");
}

}  // namespace

FileTextChecks::FileTextChecks(const CheckedFile& file)
    : file_(file), findings_(file_), header_(file_, findings_), bfc_(file_, findings_) {}

void FileTextChecks::Line(const LdrawLine& line, const double* numbers) {
  const int number = line.number - file_.firstLine + 1;  // within the checked text
  if (file_.headerChecks) header_.Line(line, number);
  bfc_.Line(line, number);
  if (line.kind != LineKind::Drawing) return;
  const DrawingLine drawing = DrawingLineOf(line, numbers);
  CheckGeometry(drawing, number, findings_);
  duplicates_.Add(drawing, line.text, number);
}

Diagnostics FileTextChecks::Finish(std::string_view text, Omitted* omitted) {
  file_.text = text;
  if (file_.headerChecks) header_.Finish();
  if (file_.headerChecks) LineEnds(file_, findings_);
  bfc_.Finish();
  duplicates_.Finish(findings_);
  if (omitted) {
    omitted->count += findings_.Omitted().count;
    omitted->errors += findings_.Omitted().errors;
  }
  return findings_.Take();
}

}  // namespace quillon::ldraw
