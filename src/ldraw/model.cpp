#include "ldraw/model.h"

#include <filesystem>
#include <memory>

#include "ldraw/model_graph.h"
#include "ldraw/model_mesh.h"
#include "ldraw/reading_findings.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

inline constexpr int kDefaultMainColour = 14;  // yellow: dark edges show well on it

Model Read(std::string_view text, const std::string& path, Resolver& resolver,
           const ColourTable& colours, const ModelOptions& options, ParseCache* shared) {
  ParseCache own;
  ParseCache& cache = shared ? *shared : own;
  Model model;
  ModelGraph graph(resolver, cache, options.readAhead);
  // The model's lines are read once, for its graph and the checks of its text.
  const std::unique_ptr<LineSink> lines =
      options.checks ? options.checks->StartLines(text, path, options.selection) : nullptr;
  const int root = graph.AddRoot(ParseSource(text, path, {}, lines.get()), path);
  // The model first (its counts), then the files embedded beside it.
  for (int i = 0; i < static_cast<int>(graph.Nodes().size()); ++i)
    if (graph.At(i).checked) graph.Walk(i);
  if (!path.empty()) model.filesRead.push_back(path);
  model.filesRead.insert(model.filesRead.end(), graph.FilesRead().begin(), graph.FilesRead().end());
  Report& report = model.report;
  report.selection = options.selection;
  report.counts = graph.At(root).total;
  report.counts.files = graph.Nodes().size();
  report.generated = graph.Generated();
  AddReadingFindings(graph, options.maxFaces, root, report);
  if (options.checks) options.checks->Check(graph, root, text, lines.get(), path, report);
  SortAndLimit(report);
  report.drawn = report.counts.Faces() <= options.maxFaces && !report.counts.saturated;
  if (options.mesh && report.drawn) {
    const int main = options.mainColour == kMainColour ? kDefaultMainColour : options.mainColour;
    const ColourEntry colour = colours.Find(main).value_or(ColourEntry{0xFF00FFFF, 0x333333FF});
    if (options.pieces) {
      BuildScene(graph, root, colours, colour, model.scene);
      model.marks = DiagnosticMarks(graph, root, report.diagnostics);
    } else {
      BuildMesh(graph, root, colours, colour, model.mesh);
    }
  }
  return model;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  const ReadResult r = ReadLdrawFile(path, text);
  error = r.error;
  return r.failure == ReadFailure::None;
}

Model ReadModelText(const std::string& text, const std::string& path, Resolver& resolver,
                    const ColourTable& colours, const ModelOptions& options, ParseCache* cache) {
  return Read(text, path, resolver, colours, options, cache);
}

std::optional<Model> ReadModel(const std::string& path, Resolver& resolver,
                               const ColourTable& colours, std::string& error,
                               const ModelOptions& options, ParseCache* cache) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return std::nullopt;
  return ReadModelText(text, path, resolver, colours, options, cache);
}

}  // namespace quillon::ldraw
