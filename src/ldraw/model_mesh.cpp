#include "ldraw/model_mesh.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace quillon::ldraw {
namespace {

inline constexpr Rgba kUnknownColour = 0xFF00FFFF;

// What a drawing line inherits from the references that brought it in.
struct Context {
  Placement placement;
  ColourEntry colour;
  // Inside a piece, 16 and 24 stay the placement's to give.
  ColourSource faceSource = ColourSource::Own, edgeSource = ColourSource::Own;
  bool inverted = false;  // by mirroring matrices and INVERTNEXT on the way
  bool certified = true;  // every file above is certified and was clipping
};

bool Empty(const Counts& c) {
  return c.triangles == 0 && c.quads == 0 && c.lines == 0 && c.conditionalLines == 0;
}

// Files that draw less are merged into the file that places them: a draw
// of their own would cost more than their copies.
inline constexpr uint64_t kMinPieceElements = 64;

bool OwnPiece(const Counts& c) {
  return c.triangles + c.quads + c.lines + c.conditionalLines >= kMinPieceElements;
}

bool EndsWith(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  for (size_t i = 0; i < ending.size(); ++i) {
    const char c = name[name.size() - ending.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i]) return false;
  }
  return true;
}

// A model placed in a model (an .ldr or .mpd file, or a file embedded in an
// MPD under another name than a part's .dat) is no piece of its own: the
// files it places are placed through it, so that its parts stay instanced.
bool IsSubmodel(const Node& node) {
  const std::string_view name = node.unit && !node.unit->name.empty()
                                    ? std::string_view(node.unit->name)
                                    : std::string_view(node.shown);
  if (EndsWith(name, ".ldr") || EndsWith(name, ".mpd")) return true;
  return node.mpd && node.unit && !node.unit->name.empty() && !EndsWith(name, ".dat");
}

bool Transparent(Rgba colour) { return (colour & 0xFF) != 0xFF; }

// A file's mesh is made once for each way it can come out: its colours are
// the placements' to give, but whether its main and edge colours are
// transparent decides which of its faces are drawn last.
struct PieceKey {
  int32_t node;
  bool inverted, certified, faceTransparent, edgeTransparent;
  bool operator==(const PieceKey&) const = default;
};

struct PieceKeyHash {
  size_t operator()(const PieceKey& k) const {
    return static_cast<size_t>(static_cast<uint64_t>(static_cast<uint32_t>(k.node)) * 16 +
                               (k.inverted ? 8 : 0) + (k.certified ? 4 : 0) +
                               (k.faceTransparent ? 2 : 0) + (k.edgeTransparent ? 1 : 0));
  }
};

// A colour as a line's colour code resolves it, and where it comes from.
struct Resolved {
  ColourEntry colour;
  ColourSource face, edge;
};

// The pieces made so far; null while a flat mesh is made.
struct PieceStore {
  Scene& scene;
  std::unordered_map<PieceKey, size_t, PieceKeyHash> index;
};

class MeshBuilder {
 public:
  // With `pieces`, files large enough get pieces of their own, and
  // everything inside a piece is merged into it.
  MeshBuilder(ModelGraph& graph, const ColourTable& colours, Mesh& mesh,
              PieceStore* pieces = nullptr)
      : graph_(graph), colours_(colours), mesh_(mesh), pieces_(pieces) {}

  // The recursion is as deep as the references nest, which the graph's walk
  // has cut at kMaxDepth.
  void Walk(int index, const Context& context) {
    const Node& node = graph_.At(index);
    const ParsedFile& parsed = node.unit->parsed;
    // By the BFC rules a file is certified only when it and every file above
    // it are, and each of them drew it with clipping on.
    const bool certified = context.certified && parsed.certified;
    bool clockwise = parsed.clockwise;
    bool clip = true;
    bool invertNext = false;
    for (const Command& c : parsed.commands) {
      switch (c.kind) {
        case CommandKind::Winding: clockwise = c.clockwise; break;
        case CommandKind::Clip: clip = true; break;
        case CommandKind::NoClip: clip = false; break;
        case CommandKind::InvertNext: invertNext = certified; break;
        case CommandKind::Reference:
          Reference(node, c, context, certified && clip, invertNext);
          invertNext = false;
          break;
        default:
          // INVERTNEXT is for the reference that follows it at once.
          invertNext = false;
          Drawing(c, context, certified && clip, clockwise);
          break;
      }
    }
  }

 private:
  Resolved Colour(int64_t code, const Context& context) const {
    if (code == kMainColour) return {context.colour, context.faceSource, context.edgeSource};
    if (code == kEdgeColour)
      return {{context.colour.edge, context.colour.edge}, context.edgeSource, context.edgeSource};
    if (auto entry = colours_.Find(code)) return {*entry, ColourSource::Own, ColourSource::Own};
    return {{kUnknownColour, kUnknownColour}, ColourSource::Own, ColourSource::Own};
  }

  void Reference(const Node& node, const Command& c, const Context& context, bool certified,
                 bool invertNext) {
    const int32_t target = node.targets[c.name];
    // A file that draws nothing is not walked: twenty references to twenty
    // references ... to an empty file would take for ever.
    if (target < 0 || Empty(graph_.At(target).total)) return;
    const Placement local = PlacementOf(c);
    Context inner;
    inner.placement = context.placement.Then(local);
    const Resolved colour = Colour(c.colour, context);
    inner.colour = colour.colour;
    inner.faceSource = colour.face;
    inner.edgeSource = colour.edge;
    inner.inverted = (context.inverted != (local.Determinant() < 0)) != invertNext;
    inner.certified = certified;
    if (pieces_ && IsSubmodel(graph_.At(target)))
      Walk(target, inner);  // its own lines join the mesh being built, its parts are placed
    else if (pieces_ && OwnPiece(graph_.At(target).total))
      Place(target, inner);
    else
      Walk(target, inner);
  }

  // A piece is placed where the walk stands, which has resolved its colour
  // (a piece is never placed from inside another).
  void Place(int32_t target, const Context& inner) {
    const PieceKey key{target, inner.inverted, inner.certified, Transparent(inner.colour.face),
                       Transparent(inner.colour.edge)};
    auto [it, added] = pieces_->index.emplace(key, pieces_->scene.pieces.size());
    if (added) {
      Mesh own;
      Context local = inner;
      local.placement = Placement();
      local.faceSource = ColourSource::Main;
      local.edgeSource = ColourSource::Edge;
      MeshBuilder(graph_, colours_, own).Walk(target, local);
      pieces_->scene.pieces.push_back({std::move(own), {}, {}, {}});
    }
    Piece& piece = pieces_->scene.pieces[it->second];
    piece.placements.push_back(inner.placement);
    piece.colours.push_back(inner.colour);
  }

  Vec3 Point(const Command& c, int i, const Context& context) const {
    return context.placement.Apply({c.f[3 * i], c.f[3 * i + 1], c.f[3 * i + 2]});
  }

  void Drawing(const Command& c, const Context& context, bool certified, bool clockwise) {
    const Resolved resolved = Colour(c.colour, context);
    const ColourEntry& colour = resolved.colour;
    if (c.kind == CommandKind::Line) {
      mesh_.lines.push_back(
          {{Point(c, 0, context), Point(c, 1, context)}, colour.face, resolved.face});
      return;
    }
    if (c.kind == CommandKind::CondLine) {
      mesh_.conditionalLines.push_back({{Point(c, 0, context), Point(c, 1, context)},
                                        {Point(c, 2, context), Point(c, 3, context)},
                                        colour.face,
                                        resolved.face});
      return;
    }
    const int corners = c.kind == CommandKind::Quad ? 4 : 3;
    Vec3 p[4];
    for (int i = 0; i < corners; ++i) p[i] = Point(c, i, context);
    // Stored counter-clockwise: a clockwise winding, or a mirrored
    // placement, reverses the corners.
    const bool reverse = certified && (clockwise != context.inverted);
    const FaceBfc bfc = certified ? FaceBfc::Certified : FaceBfc::NotCertified;
    auto add = [&](int a, int b, int d) {
      if (reverse) std::swap(a, d);
      mesh_.triangles.push_back({{p[a], p[b], p[d]}, colour.face, bfc, resolved.face});
    };
    add(0, 1, 2);
    if (corners == 4) add(0, 2, 3);
  }

  ModelGraph& graph_;
  const ColourTable& colours_;
  Mesh& mesh_;
  PieceStore* pieces_;
};

}  // namespace

void BuildMesh(ModelGraph& graph, int root, const ColourTable& colours, ColourEntry mainColour,
               Mesh& mesh) {
  const Counts& counts = graph.At(root).total;
  mesh.triangles.reserve(counts.triangles + 2 * counts.quads);
  mesh.lines.reserve(counts.lines);
  mesh.conditionalLines.reserve(counts.conditionalLines);
  Context context;
  context.colour = mainColour;
  MeshBuilder(graph, colours, mesh).Walk(root, context);
}

}  // namespace quillon::ldraw

namespace quillon::ldraw {

void BuildScene(ModelGraph& graph, int root, const ColourTable& colours, ColourEntry mainColour,
                Scene& scene) {
  scene.pieces.clear();
  scene.pieces.push_back({});  // the model's own, filled last: the vector grows meanwhile
  PieceStore store{scene, {}};
  Mesh own;
  Context context;
  context.colour = mainColour;
  MeshBuilder(graph, colours, own, &store).Walk(root, context);
  scene.pieces.front() = {std::move(own), {Placement()}, {mainColour}, {}};
  PrepareDrawing(scene);
}

}  // namespace quillon::ldraw
