#include "ldraw/reading_findings.h"

#include "ldraw/check_codes.h"
#include "ldraw/limits.h"
#include "ldraw/quoted_text.h"

namespace quillon::ldraw {
namespace {

void Add(Report& out, const Node& node, int line, Check check, std::string message) {
  out.Add(MakeDiagnostic(node.shown, line, check, std::move(message)));
}

void Unresolved(Report& out, const Node& node, int line, const std::string& name,
                const ReadResult& why) {
  const std::string quoted = QuoteForMessage(name);
  switch (why.failure) {
    case ReadFailure::NotAFile:
      return Add(out, node, line, Check::NotAFile, quoted + " " + why.error);
    case ReadFailure::LinkLoop:
      return Add(out, node, line, Check::ReferenceLoop, quoted + ": " + why.error);
    case ReadFailure::TooLarge:
      return Add(out, node, line, Check::TooLarge, quoted + ": " + why.error);
    default: return Add(out, node, line, Check::UnresolvedReference, quoted + ": " + why.error);
  }
}

void References(ModelGraph& graph, const Node& node, Report& out) {
  for (const Command& c : node.unit->parsed.commands) {
    if (c.kind != CommandKind::Reference) continue;
    const std::string& name = node.unit->parsed.names[c.name];
    const int32_t target = node.targets[c.name];
    if (target == kUnresolved) {
      Unresolved(out, node, c.line, name, node.unresolved[c.name]);
    } else if (target == kLoop) {
      Add(out, node, c.line, Check::ReferenceLoop,
          QuoteForMessage(name) + " is a file this reference is already inside of");
    } else if (target == kTooDeep) {
      Add(out, node, c.line, Check::TooDeep,
          QuoteForMessage(name) + ": references nest more than " + std::to_string(kMaxDepth) +
              " deep");
    } else if (const Node& child = graph.At(target); !child.problemCode.empty() && !child.checked) {
      const bool loop = child.problemCode == "reference-loop";
      Add(out, node, c.line, loop ? Check::ReferenceLoop : Check::TooDeep,
          QuoteForMessage(name) +
              (loop ? " leads into a reference loop at "
                    : " nests more than " + std::to_string(kMaxDepth) + " deep at ") +
              QuoteForMessage(child.problemText));
    }
  }
}

void OwnLines(const Node& node, Report& report) {
  const ParsedFile& parsed = node.unit->parsed;
  for (const NotUnderstood& n : parsed.notUnderstood)
    Add(report, node, n.line, Check::NotUnderstood, n.reason + ": " + n.text);
  // What the parser did not keep is still counted.
  if (report.selection.Wants("not-understood"))
    report.Omit(parsed.moreNotUnderstood, parsed.moreNotUnderstood);
}

void DataBlocks(const Node& model, Report& out) {
  for (const Unit& unit : model.source->units)
    if (unit.data)
      Add(out, model, unit.headerLine, Check::DataNotDrawn,
          "0 !DATA " + QuoteForMessage(unit.name) + ": a block of data, not drawn");
}

}  // namespace

void AddReadingFindings(ModelGraph& graph, uint64_t maxFaces, int root, Report& report) {
  Report& out = report;
  for (size_t i = 0; i < graph.Nodes().size(); ++i) {
    const Node& node = graph.At(static_cast<int>(i));
    if (!node.checked) continue;
    OwnLines(node, report);
    References(graph, node, out);
  }
  const Node& model = graph.At(root);
  DataBlocks(model, out);
  if (model.total.Faces() > maxFaces || model.total.saturated)
    Add(out, model, 0, Check::TooLarge,
        "draws " + std::string(model.total.saturated ? "more than " : "") +
            std::to_string(model.total.Faces()) + " faces, more than the limit of " +
            std::to_string(maxFaces) + ": not drawn");
}

}  // namespace quillon::ldraw
