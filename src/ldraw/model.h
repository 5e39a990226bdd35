// Reading a model file with everything it references: the counts and the
// findings, and, within the drawing budget, one flat mesh to draw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ldraw/code_selection.h"
#include "ldraw/colours.h"
#include "ldraw/diagnostic_marks.h"
#include "ldraw/file_reader.h"
#include "ldraw/limits.h"
#include "ldraw/line_reader.h"
#include "ldraw/mesh.h"
#include "ldraw/parse_cache.h"
#include "ldraw/report.h"
#include "ldraw/resolver.h"
#include "ldraw/scene.h"

namespace quillon::ldraw {

struct Model {
  Mesh mesh;    // the flat drawing (ModelOptions::pieces false)
  Scene scene;  // the drawing as pieces (ModelOptions::pieces true)
  Report report;
  // Where each finding of the report is in the drawing (with `pieces`).
  std::vector<Mark> marks;
  // Every file read from disk, the model first: what a viewer watches.
  std::vector<std::string> filesRead;
};

class ModelGraph;

// Checks made on the model's own files once it has been read, adding their
// findings to the report (the checker's, over the reading's own).
class ModelChecks {
 public:
  virtual ~ModelChecks() = default;
  // What is given the model file's lines while they are read, for checks
  // of its own text (null: none). `selection`: the codes reported.
  virtual std::unique_ptr<LineSink> StartLines(std::string_view text, const std::string& path,
                                               const CodeSelection& selection) {
    (void)text, (void)path, (void)selection;
    return nullptr;
  }
  // `text`: the whole model file as read; `lines`: what StartLines gave.
  virtual void Check(ModelGraph& graph, int root, std::string_view text, LineSink* lines,
                     const std::string& path, Report& out) = 0;
};

struct ModelOptions {
  // The colour the model itself is drawn in (its colour 16).
  int mainColour = kMainColour;
  // A model that would draw more faces is counted but not drawn.
  uint64_t maxFaces = kDefaultMaxFaces;
  bool mesh = true;     // false: count and report only
  bool pieces = false;  // the drawing as a Scene of pieces placed many times
  ModelChecks* checks = nullptr;
  CodeSelection selection;  // the codes reported
  // The files placed read side by side on the usable processors.
  bool readAhead = false;
};

// Reads the file at `path`. A missing or unreadable model file gives
// nothing and `error` says why; everything below it goes into the report.
// `cache` keeps the files read for the next call (null: none kept).
std::optional<Model> ReadModel(const std::string& path, Resolver& resolver,
                               const ColourTable& colours, std::string& error,
                               const ModelOptions& options = {}, ParseCache* cache = nullptr);

// The same for a text in memory, as if it were the file `path`.
Model ReadModelText(const std::string& text, const std::string& path, Resolver& resolver,
                    const ColourTable& colours, const ModelOptions& options = {},
                    ParseCache* cache = nullptr);

// Reads a whole file as the model does; false with `error` set when it cannot.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error);

}  // namespace quillon::ldraw
