/*
 * Builds the status line from ldraw's summary and the first diagnostic of error severity, and
 * words the message for a reading that ran out of memory.
 */
#include "viewing/viewer_status.h"

#include "toolkit/path_text.h"

namespace quillon::viewer {
namespace {

// "; first error: FILE:LINE: message", or nothing without errors.
std::string FirstError(const ldraw::Report& report) {
  for (const ldraw::Diagnostic& d : report.diagnostics) {
    if (d.severity != ldraw::Severity::Error) continue;
    std::string where = NameOf(PathOf(d.file).filename());
    // Without a positive line number the file name stands alone: "x.dat" instead of "x.dat:12".
    if (d.line > 0) where += ':' + std::to_string(d.line);
    return "; first error: " + where + ": " + d.message;
  }
  return {};
}

}  // namespace

std::string StatusLine(const ldraw::Report& report) {
  return ldraw::ReportSummary(report) + FirstError(report);
}

std::string OutOfMemoryStatus(const std::string& path) {
  return path + ": not enough memory to read or draw it; the picture is the last one drawn";
}

}  // namespace quillon::viewer
