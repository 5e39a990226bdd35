#include "checker/check_output.h"

#include <filesystem>

#include "ldraw/check_codes.h"
#include "ldraw/quoted_text.h"
#include "toolkit/path_text.h"

namespace quillon::checker {
namespace {

std::string Number(uint64_t n) { return std::to_string(n); }

std::string JsonCounts(const ldraw::Counts& c) {
  return "{\"files\": " + Number(c.files) + ", \"references\": " + Number(c.references) +
         ", \"lines\": " + Number(c.lines) + ", \"triangles\": " + Number(c.triangles) +
         ", \"quads\": " + Number(c.quads) +
         ", \"conditional_lines\": " + Number(c.conditionalLines) +
         (c.saturated ? ", \"saturated\": true}" : "}");
}

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r = "\"";
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = ldraw::Utf8SequenceLength(text, i);
    if (n == 0) {
      r += "\\ufffd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      r += "\\u00";
      r += kHex[c >> 4];
      r += kHex[c & 15];
    } else {
      r.append(text.substr(i, n));
    }
    i += n;
  }
  return r + "\"";
}

std::string JsonFile(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r = "\"file\": " + JsonString(name);
  if (ldraw::IsUtf8(name)) return r;
  r += ", \"file_bytes\": \"";
  for (const char c : name) {
    r += kHex[static_cast<unsigned char>(c) >> 4];
    r += kHex[static_cast<unsigned char>(c) & 15];
  }
  return r + "\"";
}

std::optional<std::string> UsedLibrary(const std::vector<std::string>& libraries) {
  for (const std::string& library : libraries) {
    std::error_code ec;
    if (std::filesystem::is_directory(PathOf(library), ec)) return library;
  }
  return std::nullopt;
}

void AddLibraryMissing(const std::vector<FileResult>& results,
                       const ldraw::CodeSelection& selection, RunFindings& run) {
  if (run.library || !selection.Wants("library-missing")) return;
  size_t files = 0;
  for (const FileResult& r : results) {
    if (!r.report) continue;
    bool needs = !r.report->generated.empty();
    for (const ldraw::Diagnostic& d : r.report->diagnostics)
      needs = needs || d.code == "unresolved-reference";
    files += needs;
  }
  if (files == 0) return;
  run.diagnostics.push_back(ldraw::MakeDiagnostic(
      "", 0, ldraw::Check::LibraryMissing,
      "no LDraw library was found (--library, LDRAWDIR, the LDrawDir setting, ~/ldraw, "
      "/usr/share/ldraw), and " +
          std::to_string(files) + (files == 1 ? " file references" : " files reference") +
          " what only a library holds"));
}

Totals Tally(const std::vector<FileResult>& results, const RunFindings& run) {
  Totals t;
  for (const ldraw::Diagnostic& d : run.diagnostics)
    (d.severity == ldraw::Severity::Error ? t.errors : t.warnings)++;
  for (const FileResult& r : results) {
    if (!r.report) continue;
    ++t.files;
    t.errors += r.report->Errors();
    t.warnings += r.report->Warnings();
  }
  return t;
}

std::string TextOutput(const std::vector<FileResult>& results, const RunFindings& run,
                       bool counts) {
  std::string text;
  for (const FileResult& r : results) {
    if (!r.report) continue;
    if (counts) text += ldraw::CountsLine(r.file, r.report->counts) + '\n';
    text += ldraw::DiagnosticsText(*r.report, r.file);
  }
  for (const ldraw::Diagnostic& d : run.diagnostics)
    text += std::string(ldraw::SeverityWord(d.severity)) + ": " + d.code + ": " + d.message + '\n';
  text +=
      "library: " + (run.library ? ldraw::NameForText(*run.library) : std::string("none")) + '\n';
  const Totals t = Tally(results, run);
  return text + ldraw::SummaryLine(t.files, t.errors, t.warnings) + '\n';
}

std::string JsonOutput(const std::vector<FileResult>& results, const RunFindings& run,
                       bool counts) {
  std::string json = "{\"diagnostics\": [";
  bool first = true;
  std::vector<const ldraw::Diagnostic*> all;
  for (const FileResult& r : results)
    if (r.report)
      for (const ldraw::Diagnostic& d : r.report->diagnostics) all.push_back(&d);
  for (const ldraw::Diagnostic& d : run.diagnostics) all.push_back(&d);
  {
    for (const ldraw::Diagnostic* found : all) {
      const ldraw::Diagnostic& d = *found;
      json += first ? "\n  " : ",\n  ";
      first = false;
      json += "{" + JsonFile(d.file) + ", \"line\": " + std::to_string(d.line) +
              ", \"severity\": \"" + ldraw::SeverityWord(d.severity) +
              "\", \"code\": " + JsonString(d.code) + ", \"message\": " + JsonString(d.message) +
              "}";
    }
  }
  json += first ? "],\n" : "\n],\n";
  std::string omitted, countList;
  for (const FileResult& r : results) {
    if (!r.report) continue;
    if (r.report->omitted > 0)
      omitted += std::string(omitted.empty() ? "" : ", ") + "{" + JsonFile(r.file) +
                 ", \"count\": " + std::to_string(r.report->omitted) + "}";
    if (counts)
      countList += std::string(countList.empty() ? "\n  " : ",\n  ") + "{" + JsonFile(r.file) +
                   ", \"counts\": " + JsonCounts(r.report->counts) + "}";
  }
  if (!omitted.empty()) json += "\"omitted\": [" + omitted + "],\n";
  if (counts) json += "\"counts\": [" + countList + (countList.empty() ? "],\n" : "\n],\n");
  const Totals t = Tally(results, run);
  return json + "\"summary\": {\"files\": " + std::to_string(t.files) +
         ", \"errors\": " + std::to_string(t.errors) +
         ", \"warnings\": " + std::to_string(t.warnings) +
         ", \"library\": " + (run.library ? JsonString(*run.library) : std::string("null")) +
         "}}\n";
}

}  // namespace quillon::checker
