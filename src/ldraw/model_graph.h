// A model as a graph of files: each file once, its references resolved to
// the files they name, and what each file draws counted with everything
// below it, without expanding a single reference. The walks keep their own
// stack, so a chain of any length cannot overflow the program's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ldraw/colours.h"
#include "ldraw/diagnostic.h"
#include "ldraw/parse_cache.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

// Drawn elements, a file referenced twice counted twice. Sums stop at
// 2^63 - 1 (`saturated` then says the true figure is larger).
struct Counts {
  uint64_t files = 0;  // distinct files read, the model included
  uint64_t references = 0, lines = 0, triangles = 0, quads = 0, conditionalLines = 0;
  bool saturated = false;

  uint64_t Faces() const;
  void Add(const Counts& other);
};

struct Box {
  double min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
  bool empty = true;
  void Add(const double p[3]);
};

// What a reference leads to.
inline constexpr int32_t kUnresolved = -1;
inline constexpr int32_t kLoop = -2;     // back to a file it is inside of
inline constexpr int32_t kTooDeep = -3;  // past kMaxDepth

struct Node {
  std::shared_ptr<const SourceFile> source;
  const Unit* unit = nullptr;
  std::string shown;   // the path, the name of a file made in memory, or the MPD's path
  std::string folder;  // its references are looked up here first
  const SourceFile* mpd = nullptr;  // the MPD it is embedded in: those names resolve first
  bool checked = false;             // its own findings are reported
  std::vector<int32_t> targets;     // a node, or one of the k values, a reference
  // Why a reference is unresolved (None and empty when it is not).
  std::vector<ReadResult> unresolved;
  Counts total;
  Box box;         // everything it draws, in its own coordinates
  int height = 0;  // the longest chain of references below it
  // The first loop or too deep a chain below it, for the files above it.
  std::string problemCode, problemText;
  enum class State : uint8_t { New, Open, Done } state = State::New;
};

class ModelGraph {
 public:
  // With `readAhead`, the files a file places are read and parsed into the
  // cache side by side, on the usable processors, before the walk takes
  // them one by one.
  ModelGraph(Resolver& resolver, ParseCache& cache, bool readAhead = false);

  // Adds the file `path` (or `text` as that file) with its embedded files;
  // returns the index of its model node. Its nodes are `checked`.
  int AddRoot(std::shared_ptr<const SourceFile> source, const std::string& path);
  // Resolves, counts and measures everything below `node`.
  void Walk(int node);

  const std::vector<Node>& Nodes() const { return nodes_; }
  Node& At(int i) { return nodes_[static_cast<size_t>(i)]; }
  // Files read from disk, in the order they were first read.
  const std::vector<std::string>& FilesRead() const { return filesRead_; }
  const std::vector<std::string>& Generated() const { return generated_; }

 private:
  int Resolve(int from, size_t reference);
  int NodeFor(const std::string& key, std::shared_ptr<const SourceFile> source, size_t unit,
              const std::string& shown, const std::string& folder);
  int EmbeddedNode(const SourceFile& mpd, const std::string& name);
  void Finish(int node);
  void ReadAhead(int node);

  Resolver& resolver_;
  ParseCache& cache_;
  bool readAhead_;
  std::vector<Node> nodes_;
  std::unordered_map<std::string, int> byKey_;
  // Lookups already made: the folder and the reference's canonical name.
  struct Lookup {
    int32_t target;
    ReadResult why;  // for a target that is none
  };
  std::unordered_map<std::string, Lookup> found_;
  std::vector<std::string> filesRead_, generated_;
  std::vector<std::pair<int, size_t>> stack_;  // a node and its next reference
};

}  // namespace quillon::ldraw
