#include "ldraw/file_checks.h"

#include "ldraw/file_text_checks.h"

namespace quillon::ldraw {

Diagnostics CheckFileText(const CheckedFile& file, Omitted* omitted) {
  FileTextChecks checks(file);
  ForEachLdrawLine(file.text, file.firstLine, [&](const LdrawLine& line, const double* numbers) {
    checks.Line(line, numbers);
  });
  return checks.Finish(file.text, omitted);
}

}  // namespace quillon::ldraw
