/*
 * Reads a model file, or the file a zoom file places, into a checked model. MakeModelSource builds
 * the primitives from the settings and hands them to a ModelSource, whose constructor sets up
 * colours and checks for all later readings. Read resolves a zoom file first, then passes the text
 * to ReadText, which makes a new resolver but keeps the parse cache, the colours and the checks
 * from one reading to the next.
 */
#include "viewing/model_source.h"

#include <filesystem>

#include "primitives/engine_primitives.h"
#include "toolkit/path_text.h"
#include "viewing/preview_file.h"
#include "viewing/viewer_settings.h"

namespace quillon::viewer {

ModelSource::ModelSource(std::vector<std::string> libraries,
                         std::unique_ptr<ldraw::GeneratedPrimitives> generated,
                         std::vector<std::unique_ptr<ldraw::GeneratedPrimitives>> compared)
    : libraries_(std::move(libraries)),
      generated_(std::move(generated)),
      compared_(std::move(compared)) {
  // The library's own colours replace the built-in table.
  for (const std::string& library : libraries_) {
    std::string text, error;
    // The first library whose file can be read and parsed wins; a failure only moves on to the
    // next.
    if (ldraw::ReadWholeFile((std::filesystem::path(library) / "LDConfig.ldr").string(), text,
                             error) &&
        colours_.LoadLdConfig(text))
      break;
  }
  // PartChecks gets plain pointers; compared_ keeps owning the primitives and, being declared
  // before checks_, is destroyed after it.
  std::vector<ldraw::GeneratedPrimitives*> compare;
  for (const auto& c : compared_) compare.push_back(c.get());
  checks_ = std::make_unique<ldraw::PartChecks>(colours_, std::move(compare));
}

ModelSource::~ModelSource() = default;

std::optional<ldraw::Model> ModelSource::Read(const std::string& path, std::string& error,
                                              bool mesh) {
  // Reset before anything can fail, so that a failed or plain reading doesn't keep the last zoom
  // file's scale and preview.
  scale_ = 1;
  preview_.clear();
  std::string text;
  if (!ldraw::ReadWholeFile(path, text, error)) return std::nullopt;
  const std::optional<ZoomPlacement> zoom = IsZoomFileName(NameOf(PathOf(path).filename()))
                                                ? ZoomFilePlacement(path, text)
                                                : std::nullopt;
  if (!zoom) return ReadText(path, text, mesh);
  std::string preview;
  if (!ldraw::ReadWholeFile(zoom->placed, preview, error)) {
    error = zoom->placed + ": " + error;
    return std::nullopt;
  }
  // Set for this one reading and cleared right after it, since checks_ outlives the call and would
  // carry these values into the next one.
  checks_->JudgeAs(JudgedPath(preview), OutputTextLength(preview));
  ldraw::Model model = ReadText(zoom->placed, preview, mesh);
  checks_->JudgeAs({});
  // The zoom file's own text never reaches ReadText, so its path is added here.
  model.filesRead.insert(model.filesRead.begin(), path);
  scale_ = zoom->scale;
  preview_ = zoom->placed;
  return model;
}

ldraw::Model ModelSource::ReadText(const std::string& path, const std::string& text, bool mesh) {
  // Folder listings are read afresh each time: files come and go between
  // reloads. The files themselves are read again only when they changed.
  ldraw::Resolver resolver(libraries_, generated_.get());
  ldraw::ModelOptions options;
  options.mesh = mesh;
  options.pieces = true;
  options.maxFaces = maxFaces_;
  options.checks = checks_.get();
  options.readAhead = true;
  ldraw::Model model = ldraw::ReadModelText(text, path, resolver, colours_, options, &cache_);
  cache_.DropUnused();
  return model;
}

std::unique_ptr<ModelSource> MakeModelSource(const std::optional<std::string>& library,
                                             uint64_t maxFaces) {
  const std::string author = AuthorSetting();
  const bool older = OlderNamesSetting();
  std::vector<std::unique_ptr<ldraw::GeneratedPrimitives>> compared;
  // One set for each value of the flag, whatever the setting chooses for the generated primitives
  // below.
  compared.push_back(std::make_unique<primitives::EnginePrimitives>(author, false, older));
  compared.push_back(std::make_unique<primitives::EnginePrimitives>(author, true, older));
  auto source = std::make_unique<ModelSource>(
      library ? std::vector<std::string>{*library} : LibraryFolders(),
      std::make_unique<primitives::EnginePrimitives>(author, LibraryConventionsSetting(), older),
      std::move(compared));
  source->SetMaxFaces(maxFaces);
  return source;
}

}  // namespace quillon::viewer
