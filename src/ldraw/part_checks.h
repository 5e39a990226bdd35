// The checks of a part file beyond reading it: the text checks of each of
// its own files (header, BFC, geometry), colours the table lacks, singular
// placements, and, for a file named as a Quillon primitive, how its
// geometry departs from what Quillon writes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ldraw/colours.h"
#include "ldraw/model.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

class PartTextChecks;

class PartChecks : public ModelChecks {
 public:
  // `primitives`: what Quillon writes for a name, each way it may write it
  // (the library's conventions off and on); the closest is compared.
  PartChecks(const ColourTable& colours, std::vector<GeneratedPrimitives*> primitives)
      : colours_(colours), primitives_(std::move(primitives)) {}

  std::unique_ptr<LineSink> StartLines(std::string_view text, const std::string& path,
                                       const CodeSelection& selection) override;
  void Check(ModelGraph& graph, int root, std::string_view text, LineSink* lines,
             const std::string& path, Report& out) override;
  // The files checked from now on are judged as if they lay at `path` (its
  // name and library folder: the header's Name, the primitive compared),
  // their findings still shown under their own path; empty: where they are.
  // Only their first `length` bytes are checked (what follows is not theirs).
  void JudgeAs(std::string path, size_t length = std::string::npos) {
    judgedAs_ = std::move(path);
    judgedLength_ = length;
  }

 private:
  // `part`: a .dat file, held to the library's colour rules.
  void Colours(const Node& node, bool part, Report& out) const;
  void MovedFiles(ModelGraph& graph, const Node& node, Report& out) const;
  // The checks of the file's own text, judged as JudgeAs says.
  std::unique_ptr<PartTextChecks> TextChecks(std::string_view text, const std::string& path,
                                             const CodeSelection& selection) const;

  const ColourTable& colours_;
  std::vector<GeneratedPrimitives*> primitives_;
  std::string judgedAs_;
  size_t judgedLength_ = std::string::npos;
};

}  // namespace quillon::ldraw
