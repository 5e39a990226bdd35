#include "ldraw/part_checks.h"

#include <cstdio>
#include <filesystem>

#include "ldraw/check_codes.h"
#include "ldraw/file_checks.h"
#include "ldraw/model_graph.h"
#include "ldraw/mpd.h"
#include "ldraw/primitive_compare.h"
#include "ldraw/quoted_text.h"
#include "ldraw/singular_matrix.h"
#include "ldraw/winding_check.h"
#include "toolkit/path_text.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Where a file lies in a library: p/, p/48, p/8, parts/ or parts/s, by the
// names of its folders.
CheckedFile Placed(const std::string& path) {
  CheckedFile f;
  const fs::path p = PathOf(path);
  f.fileName = NameOf(p.filename());
  const std::string parent = Lower(NameOf(p.parent_path().filename()));
  const std::string grand = Lower(NameOf(p.parent_path().parent_path().filename()));
  using Folder = CheckedFile::Folder;
  if (parent == "p") f.folder = Folder::Primitives;
  if (parent == "parts") f.folder = Folder::Parts;
  if (parent == "48" && grand == "p") f.folder = Folder::Primitives48, f.folderPrefix = "48\\";
  if (parent == "8" && grand == "p") f.folder = Folder::Primitives8, f.folderPrefix = "8\\";
  if (parent == "s" && grand == "parts") f.folder = Folder::Subparts, f.folderPrefix = "s\\";
  f.headerChecks = EndsWith(Lower(f.fileName), ".dat");
  return f;
}

std::string HexColour(int64_t colour) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(colour));
  return text;
}

void Add(Diagnostics found, Report& out) {
  for (Diagnostic& d : found) out.Add(std::move(d));
}

}  // namespace

void PartChecks::Colours(const Node& node, bool part, Report& out) const {
  for (const Command& c : node.unit->parsed.commands) {
    const bool coloured = c.kind == CommandKind::Reference || c.kind == CommandKind::Line ||
                          c.kind == CommandKind::Triangle || c.kind == CommandKind::Quad ||
                          c.kind == CommandKind::CondLine;
    // Direct colours (0x2RRGGBB, and the dithered 0x3 and 0x4 forms) have
    // no place in a library part.
    if (coloured && part && c.colour >= 0x2000000)
      out.Add(MakeDiagnostic(node.shown, c.line, Check::ColourNotAllowed,
                             "direct colour " + HexColour(c.colour) +
                                 " is not allowed in a library part"));
    if (!coloured || c.colour == kMainColour || c.colour == kEdgeColour || colours_.Find(c.colour)) continue;
    out.Add(MakeDiagnostic(node.shown, c.line, Check::UnknownColour,
                           "colour " + std::to_string(c.colour) + " is not in the colour table"));
  }
}

void PartChecks::MovedFiles(ModelGraph& graph, const Node& node, Report& out) const {
  for (const Command& c : node.unit->parsed.commands) {
    if (c.kind != CommandKind::Reference || node.targets[c.name] < 0) continue;
    const std::string& moved = graph.At(node.targets[c.name]).unit->parsed.movedTo;
    if (!moved.empty())
      out.Add(MakeDiagnostic(node.shown, c.line, Check::ReferenceMoved,
                             QuoteForMessage(node.unit->parsed.names[c.name]) + " has moved to " +
                                 QuoteForMessage(moved)));
  }
}

void PartChecks::Primitive(std::string_view text, int firstLine, const std::string& path,
                           const std::string& name, Report& out) const {
  std::optional<PrimitiveDifference> closest;
  std::string closestName;
  for (GeneratedPrimitives* primitives : primitives_) {
    const std::optional<std::string> made = primitives->Generate(CanonicalName(name));
    if (!made) continue;
    const PrimitiveDifference d = ComparePrimitive(text, firstLine, *made, primitives);
    if (!closest || d.Total() < closest->Total()) closest = d;
    if (closest->Total() == 0) return;
  }
  if (closest) AddPrimitiveFindings(*closest, path, name, out);
}

void PartChecks::Check(ModelGraph& graph, int root, std::string_view text, const std::string& path,
                       Report& out) {
  text = text.substr(0, judgedLength_);
  const Node& model = graph.At(root);
  CheckedFile file = Placed(judgedAs_.empty() ? path : judgedAs_);
  file.shownName = path;
  file.selection = &out.selection;
  Omitted omitted;
  if (!model.source->mpd) {
    file.text = text;
    Add(CheckFileText(file, &omitted), out);
    Primitive(text, 1, path, file.folderPrefix + file.fileName, out);
  } else {
    // Each embedded file on its own, numbered as in the whole file; its
    // header is checked when it is named as a part file is.
    for (const EmbeddedFile& e : SplitMpd(text)) {
      if (e.data) continue;
      CheckedFile inner = file;
      inner.text = e.text;
      inner.firstLine = e.headerLine + 1;
      // An embedded file is named as it would be referenced: s\x.dat.
      const size_t slash = e.name.find_last_of("\\/");
      inner.fileName = slash == std::string::npos ? e.name : e.name.substr(slash + 1);
      inner.folderPrefix = slash == std::string::npos ? "" : CanonicalName(e.name.substr(0, slash + 1));
      inner.headerChecks = EndsWith(Lower(inner.fileName), ".dat");
      Add(CheckFileText(inner, &omitted), out);
    }
  }
  out.Omit(omitted.count, omitted.errors);
  for (size_t i = 0; i < graph.Nodes().size(); ++i) {
    const Node& node = graph.At(static_cast<int>(i));
    if (!node.checked) continue;
    const std::string& own = node.unit->name.empty() ? file.fileName : node.unit->name;
    Colours(node, EndsWith(Lower(own), ".dat"), out);
    MovedFiles(graph, node, out);
    CheckSingularMatrices(graph, node, out);
    CheckWinding(graph, static_cast<int>(i), out);
  }
}

}  // namespace quillon::ldraw
