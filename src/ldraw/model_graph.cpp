#include "ldraw/model_graph.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <unordered_set>

#include "ldraw/limits.h"
#include "toolkit/parallel_work.h"
#include "toolkit/path_text.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

constexpr uint64_t kMost = std::numeric_limits<int64_t>::max();

// Fewer files than this are read where the walk meets them: threads started
// for a file's few primitives would cost more than they save.
constexpr size_t kReadAheadFrom = 8;

uint64_t Sum(uint64_t a, uint64_t b, bool& saturated) {
  if (a > kMost - std::min(b, kMost)) {
    saturated = true;
    return kMost;
  }
  return a + b;
}

Counts OwnCounts(const ParsedFile& parsed) {
  Counts c;
  for (const Command& command : parsed.commands) {
    switch (command.kind) {
      case CommandKind::Reference: ++c.references; break;
      case CommandKind::Line: ++c.lines; break;
      case CommandKind::Triangle: ++c.triangles; break;
      case CommandKind::Quad: ++c.quads; break;
      case CommandKind::CondLine: ++c.conditionalLines; break;
      default: break;
    }
  }
  return c;
}

int Corners(CommandKind kind) {
  switch (kind) {
    case CommandKind::Line:
    case CommandKind::CondLine: return 2;  // a conditional line's control points are not drawn
    case CommandKind::Triangle: return 3;
    case CommandKind::Quad: return 4;
    default: return 0;
  }
}

// The box of `inner` placed by a reference's numbers (x y z a b c ... i).
void AddPlaced(Box& box, const Box& inner, const float* f) {
  for (int corner = 0; corner < 8; ++corner) {
    const double p[3] = {corner & 1 ? inner.max[0] : inner.min[0],
                         corner & 2 ? inner.max[1] : inner.min[1],
                         corner & 4 ? inner.max[2] : inner.min[2]};
    double q[3];
    for (int i = 0; i < 3; ++i)
      q[i] = f[i] + f[3 + 3 * i] * p[0] + f[4 + 3 * i] * p[1] + f[5 + 3 * i] * p[2];
    box.Add(q);
  }
}

std::string MpdKey(const SourceFile& mpd, const std::string& unitName) {
  return mpd.path + '\n' + CanonicalName(unitName);
}

}  // namespace

uint64_t Counts::Faces() const {
  bool ignored = false;
  return Sum(triangles, quads, ignored);
}

void Counts::Add(const Counts& o) {
  references = Sum(references, o.references, saturated);
  lines = Sum(lines, o.lines, saturated);
  triangles = Sum(triangles, o.triangles, saturated);
  quads = Sum(quads, o.quads, saturated);
  conditionalLines = Sum(conditionalLines, o.conditionalLines, saturated);
  saturated = saturated || o.saturated;
}

void Box::Add(const double p[3]) {
  for (int i = 0; i < 3; ++i) {
    min[i] = empty ? p[i] : std::min(min[i], p[i]);
    max[i] = empty ? p[i] : std::max(max[i], p[i]);
  }
  empty = false;
}

ModelGraph::ModelGraph(Resolver& resolver, ParseCache& cache, bool readAhead)
    : resolver_(resolver), cache_(cache), readAhead_(readAhead) {}

void ModelGraph::ReadAhead(int index) {
  const Node& node = At(index);
  std::vector<std::string> paths;
  std::unordered_set<std::string> seen;
  for (const std::string& name : node.unit->parsed.names) {
    if (node.mpd && node.mpd->unitByName.count(CanonicalName(name))) continue;
    if (found_.count(node.folder + '\n' + CanonicalName(name))) continue;
    std::optional<std::string> path = resolver_.FindOnDisk(name, node.folder);
    if (path && !byKey_.count(*path) && seen.insert(*path).second)
      paths.push_back(std::move(*path));
  }
  if (paths.size() < kReadAheadFrom) return;
  // Only the cache keeps what is read: the walk finds each file there,
  // failures read again, in its own order.
  ForEachIndex(paths.size(), [&](size_t i) {
    ReadResult ignored;
    cache_.File(paths[i], ignored);
  });
}

int ModelGraph::NodeFor(const std::string& key, std::shared_ptr<const SourceFile> source,
                        size_t unit, const std::string& shown, const std::string& folder) {
  if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
  Node node;
  node.unit = &source->units[unit];
  node.mpd = source->mpd ? source.get() : nullptr;
  node.source = std::move(source);
  node.shown = shown;
  node.folder = folder;
  const size_t references = node.unit->parsed.names.size();
  node.targets.assign(references, kUnresolved);
  node.unresolved.resize(references);
  nodes_.push_back(std::move(node));
  const int index = static_cast<int>(nodes_.size() - 1);
  byKey_.emplace(key, index);
  return index;
}

int ModelGraph::EmbeddedNode(const SourceFile& mpd, const std::string& name) {
  const auto unit = mpd.unitByName.find(CanonicalName(name));
  if (unit == mpd.unitByName.end()) return kUnresolved;
  // The MPD's own nodes are all made with its root, or with the first
  // reference into it.
  const auto it = byKey_.find(MpdKey(mpd, mpd.units[unit->second].name));
  return it == byKey_.end() ? kUnresolved : it->second;
}

int ModelGraph::AddRoot(std::shared_ptr<const SourceFile> source, const std::string& path) {
  const std::string folder = NameOf(PathOf(path).parent_path());
  if (!source->mpd) {
    const int node = NodeFor(path.empty() ? path : CanonicalPath(path), source, 0, path, folder);
    At(node).checked = true;
    return node;
  }
  int first = -1;
  for (size_t i = 0; i < source->units.size(); ++i) {
    if (source->units[i].data) continue;
    const int node = NodeFor(MpdKey(*source, source->units[i].name), source, i, path, folder);
    At(node).checked = true;
    if (first < 0) first = node;
  }
  return first;
}

int ModelGraph::Resolve(int from, size_t reference) {
  const Node& node = At(from);
  const std::string& name = node.unit->parsed.names[reference];
  if (node.mpd)
    if (const int inside = EmbeddedNode(*node.mpd, name); inside >= 0) return inside;
  std::string lookup = node.folder + '\n' + CanonicalName(name);
  if (auto it = found_.find(lookup); it != found_.end()) {
    if (it->second.target < 0) At(from).unresolved[reference] = it->second.why;
    return it->second.target;
  }
  const std::string folder = node.folder;
  int32_t target = kUnresolved;
  ReadResult why{ReadFailure::Missing, "not found", {}};
  if (std::optional<FoundFile> found = resolver_.Find(name, folder)) {
    if (auto known = byKey_.find(found->key); known != byKey_.end()) {
      target = known->second;
    } else if (found->generated) {
      if (found->key.rfind("<generated>", 0) == 0) generated_.push_back(name);
      target = NodeFor(found->key, cache_.Made(found->key, found->text), 0, name, folder);
    } else if (std::shared_ptr<const SourceFile> source = cache_.File(found->path, why)) {
      filesRead_.push_back(found->path);
      const std::string own = NameOf(PathOf(found->path).parent_path());
      if (!source->mpd) {
        target = NodeFor(found->key, source, 0, found->path, own);
      } else {
        // A referenced MPD: its model is what is drawn, its other files are
        // there for it.
        for (size_t i = source->units.size(); i-- > 0;)
          if (!source->units[i].data)
            target = NodeFor(MpdKey(*source, source->units[i].name), source, i, found->path, own);
      }
    }
  }
  if (target < 0) At(from).unresolved[reference] = why;
  found_.emplace(std::move(lookup), Lookup{target, target < 0 ? std::move(why) : ReadResult{}});
  return target;
}

void ModelGraph::Walk(int root) {
  if (At(root).state != Node::State::New) return;
  At(root).state = Node::State::Open;
  if (readAhead_) ReadAhead(root);
  stack_.assign(1, {root, 0});
  while (!stack_.empty()) {
    auto& [current, next] = stack_.back();
    if (next == At(current).targets.size()) {
      Finish(current);
      stack_.pop_back();
      continue;
    }
    const int from = current;
    const size_t reference = next++;
    const int target = Resolve(from, reference);
    if (target < 0) continue;
    Node& child = At(target);
    // The child would sit at the depth of the stack's size.
    const int depth = static_cast<int>(stack_.size());
    if (child.state == Node::State::Open) {
      At(from).targets[reference] = kLoop;
    } else if (child.state == Node::State::Done) {
      At(from).targets[reference] = depth + child.height > kMaxDepth ? kTooDeep : target;
    } else if (depth > kMaxDepth) {
      At(from).targets[reference] = kTooDeep;
    } else {
      At(from).targets[reference] = target;
      child.state = Node::State::Open;
      if (readAhead_) ReadAhead(target);
      stack_.push_back({target, 0});
    }
  }
}

void ModelGraph::Finish(int index) {
  Node& node = At(index);
  const ParsedFile& parsed = node.unit->parsed;
  node.total = OwnCounts(parsed);
  for (const Command& c : parsed.commands) {
    const int corners = Corners(c.kind);
    for (int i = 0; i < corners; ++i) {
      const double p[3] = {c.f[3 * i], c.f[3 * i + 1], c.f[3 * i + 2]};
      node.box.Add(p);
    }
    if (c.kind != CommandKind::Reference) continue;
    const int32_t target = node.targets[c.name];
    if (target == kLoop || target == kTooDeep) {
      if (node.problemCode.empty()) {
        node.problemCode = target == kLoop ? "reference-loop" : "too-deep";
        node.problemText = node.shown + ':' + std::to_string(c.line);
      }
      continue;
    }
    if (target < 0) continue;
    const Node& child = At(target);
    node.total.Add(child.total);
    node.height = std::max(node.height, child.height + 1);
    if (!child.box.empty) AddPlaced(node.box, child.box, c.f);
    if (node.problemCode.empty() && !child.problemCode.empty()) {
      node.problemCode = child.problemCode;
      node.problemText = child.problemText;
    }
  }
  node.state = Node::State::Done;
}

}  // namespace quillon::ldraw
