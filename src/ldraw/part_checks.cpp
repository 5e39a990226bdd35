#include "ldraw/part_checks.h"

#include <cstdio>
#include <memory>

#include "ldraw/check_codes.h"
#include "ldraw/model_graph.h"
#include "ldraw/part_text_checks.h"
#include "ldraw/quoted_text.h"
#include "ldraw/singular_matrix.h"
#include "ldraw/winding_check.h"

namespace quillon::ldraw {
namespace {

std::string HexColour(int64_t colour) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(colour));
  return text;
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
    if (!coloured || c.colour == kMainColour || c.colour == kEdgeColour || colours_.Find(c.colour))
      continue;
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

std::unique_ptr<PartTextChecks> PartChecks::TextChecks(std::string_view text,
                                                       const std::string& path,
                                                       const CodeSelection& selection) const {
  return std::make_unique<PartTextChecks>(primitives_, text.substr(0, judgedLength_), path,
                                          judgedAs_.empty() ? path : judgedAs_, selection);
}

std::unique_ptr<LineSink> PartChecks::StartLines(std::string_view text, const std::string& path,
                                                 const CodeSelection& selection) {
  return TextChecks(text, path, selection);
}

void PartChecks::Check(ModelGraph& graph, int /*root*/, std::string_view text, LineSink* lines,
                       const std::string& path, Report& out) {
  // The lines were given as the model read them; else they are read here.
  std::unique_ptr<PartTextChecks> own;
  auto* textChecks = dynamic_cast<PartTextChecks*>(lines);
  if (!textChecks) {
    own = TextChecks(text, path, out.selection);
    ForEachLdrawLine(text, 1, [&](const LdrawLine& line, const double* numbers) {
      own->Line(line, numbers);
    });
    textChecks = own.get();
  }
  textChecks->Finish(out);
  const std::string& fileName = textChecks->FileName();
  for (size_t i = 0; i < graph.Nodes().size(); ++i) {
    const Node& node = graph.At(static_cast<int>(i));
    if (!node.checked) continue;
    const std::string& name = node.unit->name.empty() ? fileName : node.unit->name;
    Colours(node, IsPartFileName(name), out);
    MovedFiles(graph, node, out);
    CheckSingularMatrices(graph, node, out);
    CheckWinding(graph, static_cast<int>(i), out);
  }
}

}  // namespace quillon::ldraw
