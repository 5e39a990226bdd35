#include "ldraw/model.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "ldraw/parsed_file.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

inline constexpr int kDefaultMainColour = 14;  // yellow: dark edges show well on it
inline constexpr Rgba kUnknownColour = 0xFF00FFFF;

struct SourceFile {
  std::string key;
  std::string shownName;  // for the report
  std::string folder;     // where its own references are looked up first
  ParsedFile parsed;
};

// What a drawing line inherits from the reference that brought it in.
struct Context {
  Placement placement;
  ColourEntry colour;
  bool inverted = false;  // by mirroring matrices and INVERTNEXT on the way
};

class ModelBuilder {
 public:
  ModelBuilder(Resolver& resolver, const ColourTable& colours, Model& model)
      : resolver_(resolver), colours_(colours), model_(model) {}

  void Build(const std::string& text, const std::string& path, int mainColour) {
    const std::string key = path.empty() ? path : fs::weakly_canonical(path).string();
    SourceFile& root = Add(key, path, fs::path(path).parent_path().string(), text);
    if (!path.empty()) model_.filesRead.push_back(path);
    Reserve(root.parsed);
    Context context;
    context.colour = colours_.Find(mainColour).value_or(ColourEntry{kUnknownColour, 0x333333FF});
    Walk(root, context);
  }

 private:
  // Room for the model file's own elements (what its references add grows).
  void Reserve(const ParsedFile& parsed) {
    size_t triangles = 0, lines = 0, conditional = 0;
    for (const Command& c : parsed.commands) {
      triangles += c.kind == CommandKind::Triangle ? 1 : c.kind == CommandKind::Quad ? 2 : 0;
      lines += c.kind == CommandKind::Line;
      conditional += c.kind == CommandKind::CondLine;
    }
    model_.mesh.triangles.reserve(triangles);
    model_.mesh.lines.reserve(lines);
    model_.mesh.conditionalLines.reserve(conditional);
  }

  SourceFile& Add(const std::string& key, const std::string& shown, const std::string& folder,
                  const std::string& text) {
    auto file = std::make_unique<SourceFile>(SourceFile{key, shown, folder, ParseLdrawText(text)});
    for (const NotUnderstood& n : file->parsed.notUnderstood)
      model_.report.notUnderstood.push_back({shown, n.line, n.text, n.reason});
    SourceFile& added = *file;
    files_.emplace(key, std::move(file));
    ++model_.report.counts.files;
    return added;
  }

  // The file a reference names, read once; null when it cannot be found.
  SourceFile* Load(const std::string& name, const SourceFile& from, int line) {
    const std::string lookup = from.folder + '\n' + CanonicalName(name);
    if (auto it = found_.find(lookup); it != found_.end()) return it->second;
    SourceFile* file = nullptr;
    if (std::optional<FoundFile> found = resolver_.Find(name, from.folder)) {
      if (auto it = files_.find(found->key); it != files_.end()) {
        file = it->second.get();
      } else if (found->generated) {
        if (found->key.rfind("<generated>", 0) == 0) model_.report.generated.push_back(name);
        file = &Add(found->key, name, from.folder, found->text);
      } else {
        std::string text, error;
        if (ReadWholeFile(found->path, text, error)) {
          model_.filesRead.push_back(found->path);
          file = &Add(found->key, found->path, fs::path(found->path).parent_path().string(), text);
        } else {
          model_.report.unresolved.push_back({from.shownName, line, name, error});
        }
      }
    } else {
      model_.report.unresolved.push_back({from.shownName, line, name, "not found"});
    }
    found_[lookup] = file;
    return file;
  }

  ColourEntry Colour(int64_t code, const Context& context, const SourceFile& file, int line) {
    if (code == kMainColour) return context.colour;
    if (code == kEdgeColour) return {context.colour.edge, context.colour.edge};
    if (auto entry = colours_.Find(code)) return *entry;
    model_.report.notUnderstood.push_back(
        {file.shownName, line, std::to_string(code), "unknown colour"});
    return {kUnknownColour, kUnknownColour};
  }

  void Walk(SourceFile& file, const Context& context) {
    stack_.push_back(&file);
    const ParsedFile& parsed = file.parsed;
    bool clockwise = parsed.clockwise;
    bool clip = parsed.certified;
    bool invertNext = false;
    for (const Command& c : parsed.commands) {
      switch (c.kind) {
        case CommandKind::Winding: clockwise = c.clockwise; break;
        case CommandKind::Clip: clip = parsed.certified; break;
        case CommandKind::NoClip: clip = false; break;
        case CommandKind::InvertNext: invertNext = parsed.certified; break;
        case CommandKind::Reference:
          Reference(file, c, context, invertNext);
          invertNext = false;
          break;
        default: Drawing(file, c, context, clip && parsed.certified, clockwise); break;
      }
    }
    stack_.pop_back();
  }

  void Reference(SourceFile& file, const Command& c, const Context& context, bool invertNext) {
    ++model_.report.counts.references;
    const std::string& name = file.parsed.names[c.name];
    SourceFile* child = Load(name, file, c.line);
    if (!child) return;
    for (const SourceFile* open : stack_) {
      if (open == child) {
        model_.report.loops.push_back({file.shownName, c.line, name, "reference loop"});
        return;
      }
    }
    Placement local;
    for (int i = 0; i < 3; ++i) local.t[i] = c.f[i];
    for (int i = 0; i < 9; ++i) local.m[i] = c.f[3 + i];
    Context inner;
    inner.placement = context.placement.Then(local);
    inner.colour = Colour(c.colour, context, file, c.line);
    inner.inverted = (context.inverted != (local.Determinant() < 0)) != invertNext;
    Walk(*child, inner);
  }

  Vec3 Point(const Command& c, int i, const Context& context) const {
    return context.placement.Apply({c.f[3 * i], c.f[3 * i + 1], c.f[3 * i + 2]});
  }

  void Drawing(SourceFile& file, const Command& c, const Context& context, bool certified,
               bool clockwise) {
    Counts& counts = model_.report.counts;
    Mesh& mesh = model_.mesh;
    const ColourEntry colour = Colour(c.colour, context, file, c.line);
    if (c.kind == CommandKind::Line) {
      ++counts.lines;
      mesh.lines.push_back({{Point(c, 0, context), Point(c, 1, context)}, colour.face});
      return;
    }
    if (c.kind == CommandKind::CondLine) {
      ++counts.conditionalLines;
      mesh.conditionalLines.push_back({{Point(c, 0, context), Point(c, 1, context)},
                                       {Point(c, 2, context), Point(c, 3, context)},
                                       colour.face});
      return;
    }
    const int corners = c.kind == CommandKind::Quad ? 4 : 3;
    ++(corners == 4 ? counts.quads : counts.triangles);
    Vec3 p[4];
    for (int i = 0; i < corners; ++i) p[i] = Point(c, i, context);
    // Stored counter-clockwise: a clockwise winding, or a mirrored
    // placement, reverses the corners.
    const bool reverse = certified && (clockwise != context.inverted);
    const FaceBfc bfc = certified ? FaceBfc::Certified : FaceBfc::NotCertified;
    auto add = [&](int a, int b, int d) {
      if (reverse) std::swap(a, d);
      mesh.triangles.push_back({{p[a], p[b], p[d]}, colour.face, bfc});
    };
    add(0, 1, 2);
    if (corners == 4) add(0, 2, 3);
  }

  Resolver& resolver_;
  const ColourTable& colours_;
  Model& model_;
  std::unordered_map<std::string, std::unique_ptr<SourceFile>> files_;
  std::unordered_map<std::string, SourceFile*> found_;
  std::vector<const SourceFile*> stack_;
};

}  // namespace

bool CanReadFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = "is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  if (!CanReadFile(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) {
    error = "cannot be read";
    return false;
  }
  text.resize(static_cast<size_t>(size));
  if (!in.read(text.data(), size)) {
    error = "cannot be read";
    return false;
  }
  return true;
}

Model ReadModelText(const std::string& text, const std::string& path, Resolver& resolver,
                    const ColourTable& colours, const ModelOptions& options) {
  Model model;
  ModelBuilder(resolver, colours, model)
      .Build(text, path, options.mainColour == kMainColour ? kDefaultMainColour : options.mainColour);
  return model;
}

std::optional<Model> ReadModel(const std::string& path, Resolver& resolver,
                               const ColourTable& colours, std::string& error,
                               const ModelOptions& options) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return std::nullopt;
  return ReadModelText(text, path, resolver, colours, options);
}

}  // namespace quillon::ldraw
