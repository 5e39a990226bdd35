#include "ldraw/diagnostic_marks.h"

#include <algorithm>
#include <unordered_map>

#include "toolkit/path_text.h"

namespace quillon::ldraw {
namespace {

// The first placement of every file below `root`, found depth first with
// a stack of our own (chains may be long).
std::unordered_map<int, Placement> FirstPlacements(ModelGraph& graph, int root) {
  std::unordered_map<int, Placement> first{{root, Placement()}};
  std::vector<int> stack{root};
  while (!stack.empty()) {
    const int index = stack.back();
    stack.pop_back();
    const Node& node = graph.At(index);
    const Placement at = first[index];
    for (const Command& c : node.unit->parsed.commands) {
      if (c.kind != CommandKind::Reference) continue;
      const int32_t target = node.targets[c.name];
      if (target < 0 || first.count(target)) continue;
      first[target] = at.Then(PlacementOf(c));
      stack.push_back(target);
    }
  }
  return first;
}

void Outline(const Vec3* p, int corners, Mark& mark) {
  for (int i = 0; i < corners; ++i) {
    mark.push_back(p[i]);
    mark.push_back(p[(i + 1) % corners]);
  }
}

void BoxEdges(const Box& box, const Placement& at, Mark& mark) {
  auto corner = [&](int i) {
    return at.Apply({static_cast<float>(i & 1 ? box.max[0] : box.min[0]),
                     static_cast<float>(i & 2 ? box.max[1] : box.min[1]),
                     static_cast<float>(i & 4 ? box.max[2] : box.min[2])});
  };
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) {
        mark.push_back(corner(i));
        mark.push_back(corner(i | bit));
      }
}

Mark CommandMark(ModelGraph& graph, const Node& node, const Command& c, const Placement& at) {
  Mark mark;
  Vec3 p[4];
  switch (c.kind) {
    case CommandKind::Reference: {
      const int32_t target = node.targets[c.name];
      if (target >= 0 && !graph.At(target).box.empty)
        BoxEdges(graph.At(target).box, at.Then(PlacementOf(c)), mark);
      break;
    }
    case CommandKind::Line:
    case CommandKind::CondLine:
    case CommandKind::Triangle:
    case CommandKind::Quad: {
      const int corners = c.kind == CommandKind::Triangle ? 3 : c.kind == CommandKind::Quad ? 4 : 2;
      for (int i = 0; i < corners; ++i)
        p[i] = at.Apply({c.f[3 * i], c.f[3 * i + 1], c.f[3 * i + 2]});
      if (corners == 2) {
        mark = {p[0], p[1]};
      } else {
        Outline(p, corners, mark);
      }
      break;
    }
    default: break;
  }
  return mark;
}

// The findings that name a line of a file: by line, the findings' indices.
using LineFindings = std::unordered_map<int, std::vector<size_t>>;

// Marks the findings of one placed file in one pass over its commands: the
// first command of a named line that draws something gives the mark of
// every finding of that line, and the line is done.
void MarkNode(ModelGraph& graph, const Node& node, const Placement& at, LineFindings& lines,
              std::vector<Mark>& marks, MarkWork& work) {
  for (const Command& c : node.unit->parsed.commands) {
    if (lines.empty()) return;
    ++work.commandsRead;
    const auto it = lines.find(c.line);
    if (it == lines.end()) continue;
    Mark mark = CommandMark(graph, node, c, at);
    ++work.marksMade;
    if (mark.empty()) continue;
    for (size_t i = 1; i < it->second.size(); ++i) marks[it->second[i]] = mark;
    marks[it->second.front()] = std::move(mark);
    lines.erase(it);
  }
}

}  // namespace

std::vector<Mark> DiagnosticMarks(ModelGraph& graph, int root, const Diagnostics& diagnostics,
                                  MarkWork* work) {
  MarkWork own;
  MarkWork& done = work ? *work : own;
  std::vector<Mark> marks(diagnostics.size());
  std::unordered_map<std::string, LineFindings> byFile;
  for (size_t i = 0; i < diagnostics.size(); ++i)
    if (diagnostics[i].line > 0)
      byFile[FileNameKey(diagnostics[i].file)][diagnostics[i].line].push_back(i);
  if (byFile.empty()) return marks;
  // The placed files that have findings, in the graph's order, so that of
  // a file read as several nodes the first that draws the line marks it.
  const std::unordered_map<int, Placement> first = FirstPlacements(graph, root);
  std::vector<std::pair<int, LineFindings*>> nodes;
  for (const auto& [index, at] : first)
    if (const auto it = byFile.find(FileNameKey(graph.At(index).shown)); it != byFile.end())
      nodes.emplace_back(index, &it->second);
  std::sort(nodes.begin(), nodes.end());
  for (const auto& [index, lines] : nodes)
    MarkNode(graph, graph.At(index), first.at(index), *lines, marks, done);
  return marks;
}

}  // namespace quillon::ldraw
