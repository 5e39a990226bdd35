#include "viewer/model_source.h"

#include <filesystem>

#include "ldraw/engine_primitives.h"
#include "viewer/viewer_settings.h"

namespace quillon::viewer {

ModelSource::ModelSource(std::vector<std::string> libraries,
                         std::unique_ptr<ldraw::GeneratedPrimitives> generated)
    : libraries_(std::move(libraries)), generated_(std::move(generated)) {
  // The library's own colours replace the built-in table.
  for (const std::string& library : libraries_) {
    std::string text, error;
    if (ldraw::ReadWholeFile((std::filesystem::path(library) / "LDConfig.ldr").string(), text, error) &&
        colours_.LoadLdConfig(text))
      break;
  }
}

ModelSource::~ModelSource() = default;

std::optional<ldraw::Model> ModelSource::Read(const std::string& path, std::string& error) {
  // Folder listings are read afresh each time: files come and go between reloads.
  ldraw::Resolver resolver(libraries_, generated_.get());
  return ldraw::ReadModel(path, resolver, colours_, error);
}

std::unique_ptr<ModelSource> MakeModelSource(const std::optional<std::string>& library) {
  return std::make_unique<ModelSource>(library ? std::vector<std::string>{*library} : LibraryFolders(),
                                       std::make_unique<ldraw::EnginePrimitives>(AuthorSetting(), LibraryConventionsSetting()));
}

}  // namespace quillon::viewer
