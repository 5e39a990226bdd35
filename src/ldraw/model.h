// Reading a model file with everything it references into one flat mesh.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ldraw/colours.h"
#include "ldraw/mesh.h"
#include "ldraw/report.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

struct Model {
  Mesh mesh;
  Report report;
  // Every file read from disk, the model first: what a viewer watches.
  std::vector<std::string> filesRead;
};

struct ModelOptions {
  // The colour the model itself is drawn in (its colour 16).
  int mainColour = kMainColour;
};

// Reads the file at `path`. A missing or unreadable model file gives
// nothing and `error` says why; everything below it goes into the report.
std::optional<Model> ReadModel(const std::string& path, Resolver& resolver,
                               const ColourTable& colours, std::string& error,
                               const ModelOptions& options = {});

// The same for a text in memory, as if it were the file `path`.
Model ReadModelText(const std::string& text, const std::string& path, Resolver& resolver,
                    const ColourTable& colours, const ModelOptions& options = {});

// Reads a whole file; false with `error` set when it cannot.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error);
// Whether the file can be opened for reading; `error` says why not.
bool CanReadFile(const std::string& path, std::string& error);

}  // namespace quillon::ldraw
