// Reads models for the viewer: the library folders, their colour table and
// the primitives Quillon makes in memory, kept between reloads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ldraw/colours.h"
#include "ldraw/model.h"
#include "ldraw/resolver.h"

namespace quillon::viewer {

class ModelSource {
 public:
  // `generated` may be null: no primitives made in memory.
  ModelSource(std::vector<std::string> libraries,
              std::unique_ptr<ldraw::GeneratedPrimitives> generated);
  ~ModelSource();

  std::optional<ldraw::Model> Read(const std::string& path, std::string& error);

 private:
  std::vector<std::string> libraries_;
  std::unique_ptr<ldraw::GeneratedPrimitives> generated_;
  ldraw::ColourTable colours_;
};

// The source a viewer uses: `library` when given, else LibraryFolders(),
// with Quillon's own primitives.
std::unique_ptr<ModelSource> MakeModelSource(const std::optional<std::string>& library);

}  // namespace quillon::viewer
