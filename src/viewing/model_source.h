// Reads models for the viewer: the library folders, their colour table, the
// primitives Quillon makes in memory and the files already read, kept
// between reloads; every reading also checks the file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ldraw/colours.h"
#include "ldraw/model.h"
#include "ldraw/parse_cache.h"
#include "ldraw/part_checks.h"
#include "ldraw/resolver.h"

namespace quillon::viewer {

class ModelSource {
 public:
  // `generated` may be null: no primitives made in memory; `compared`, the
  // primitives a file named as one is compared with, may be empty.
  ModelSource(std::vector<std::string> libraries,
              std::unique_ptr<ldraw::GeneratedPrimitives> generated,
              std::vector<std::unique_ptr<ldraw::GeneratedPrimitives>> compared = {});
  ~ModelSource();

  // A model that would draw more faces is not drawn.
  void SetMaxFaces(uint64_t faces) { maxFaces_ = faces; }

  // `mesh`: false to count and check only. Quillon's zoom file (see
  // preview_file.h) gives the preview file it places, judged as the file
  // its Name line names, the zoom file watched too.
  std::optional<ldraw::Model> Read(const std::string& path, std::string& error, bool mesh = true);
  // The scale the last model read is to be drawn at: the zoom file's, else 1.
  float ModelScale() const { return scale_; }
  // The preview file the last zoom file read placed; empty for other files.
  const std::string& PreviewFile() const { return preview_; }

 private:
  ldraw::Model ReadText(const std::string& path, const std::string& text, bool mesh);

  std::vector<std::string> libraries_;
  std::unique_ptr<ldraw::GeneratedPrimitives> generated_;
  std::vector<std::unique_ptr<ldraw::GeneratedPrimitives>> compared_;
  ldraw::ColourTable colours_;
  ldraw::ParseCache cache_;
  std::unique_ptr<ldraw::PartChecks> checks_;
  uint64_t maxFaces_ = ldraw::kDefaultMaxFaces;
  float scale_ = 1;
  std::string preview_;
};

// The source a viewer uses: `library` when given, else LibraryFolders(),
// with Quillon's own primitives.
std::unique_ptr<ModelSource> MakeModelSource(const std::optional<std::string>& library,
                                             uint64_t maxFaces = ldraw::kDefaultMaxFaces);

}  // namespace quillon::viewer
