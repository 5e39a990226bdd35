#include "ldraw/report.h"

#include <algorithm>

#include "ldraw/limits.h"
#include "ldraw/quoted_text.h"

namespace quillon::ldraw {
namespace {

std::string Figure(uint64_t n, bool saturated) {
  return (saturated ? "more than " : "") + std::to_string(n);
}

std::string Count(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void Report::Add(Diagnostic d) {
  if (!selection.Wants(d.code)) return;
  size_t& n = perCode_[{d.file, d.code}];
  if (n++ < kMaxDiagnosticsPerFile)
    diagnostics.push_back(std::move(d));
  else
    Omit(1, d.severity == Severity::Error);
}

void Report::Omit(size_t count, size_t errors) {
  omitted += count;
  omittedErrors += errors;
}

size_t Report::Errors() const {
  return omittedErrors + static_cast<size_t>(std::count_if(diagnostics.begin(), diagnostics.end(),
                                                           [](const Diagnostic& d) {
                                                             return d.severity == Severity::Error;
                                                           }));
}

size_t Report::Warnings() const { return diagnostics.size() + omitted - Errors(); }

void SortAndLimit(Report& report) {
  Diagnostics& all = report.diagnostics;
  std::stable_sort(all.begin(), all.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  Diagnostics kept;
  std::string file;  // of the findings counted by inFile (those before are moved out)
  size_t inFile = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (i == 0 || all[i].file != file) {
      file = all[i].file;
      inFile = 0;
    }
    if (inFile++ < kMaxDiagnosticsPerFile) {
      kept.push_back(std::move(all[i]));
    } else {
      ++report.omitted;
      report.omittedErrors += all[i].severity == Severity::Error;
    }
  }
  all = std::move(kept);
}

std::string DiagnosticLine(const Diagnostic& d) {
  std::string text = NameForText(d.file);
  if (d.line > 0) text += ':' + std::to_string(d.line);
  return text + ": " + SeverityWord(d.severity) + ": " + d.code + ": " + d.message;
}

std::string CountsLine(const std::string& file, const Counts& c) {
  const bool s = c.saturated;
  return NameForText(file) + ": files " + std::to_string(c.files) + ", references " +
         Figure(c.references, s) + ", lines " + Figure(c.lines, s) + ", triangles " +
         Figure(c.triangles, s) + ", quads " + Figure(c.quads, s) + ", conditional lines " +
         Figure(c.conditionalLines, s);
}

std::string DiagnosticsText(const Report& report, const std::string& file) {
  std::string text;
  for (const Diagnostic& d : report.diagnostics) text += DiagnosticLine(d) + '\n';
  if (report.omitted > 0)
    text += NameForText(file) + ": " + std::to_string(report.omitted) + " more\n";
  return text;
}

std::string SummaryLine(size_t files, size_t errors, size_t warnings) {
  return "checked " + Count(files, "file", "files") + ": " + Count(errors, "error", "errors") +
         ", " + Count(warnings, "warning", "warnings");
}

// The findings that keep a model from being drawn whole, by kind: the
// names not resolved, the lines not understood.
std::string WhatIsMissing(const Report& report) {
  std::string unresolved, lines;
  size_t names = 0, numbers = 0;
  for (const Diagnostic& d : report.diagnostics) {
    if (d.code == "unresolved-reference" || d.code == "not-a-file") {
      if (names++ < 5)
        unresolved +=
            " " + d.message.substr(0, d.message.find(d.code == "not-a-file" ? " is " : ": "));
    } else if (d.code == "not-understood" && d.line > 0) {
      if (numbers++ < 5) lines += " " + std::to_string(d.line);
    }
  }
  std::string text;
  if (names > 0) text += "; unresolved:" + unresolved + (names > 5 ? " ..." : "");
  if (numbers > 0)
    text += std::string(numbers == 1 ? "; not understood: line" : "; not understood: lines") +
            lines + (numbers > 5 ? " ..." : "");
  return text;
}

std::string ReportSummary(const Report& report) {
  const Counts& c = report.counts;
  std::string text =
      report.drawn ? Count(c.Faces(), "face", "faces") + ", " + Count(c.lines, "line", "lines") +
                         ", " + Count(c.conditionalLines, "conditional line", "conditional lines")
                   : "not drawn: " + std::to_string(c.Faces()) + " faces, more than the limit";
  return text + "; " + Count(report.Errors(), "error", "errors") + ", " +
         Count(report.Warnings(), "warning", "warnings") + WhatIsMissing(report);
}

}  // namespace quillon::ldraw
