// Quillon's own primitives made in memory by the generation engine, for
// references that no file answers: the start-up inputs, changed only where
// the name says otherwise (type, divisions, segments, size or torus ratio
// and kind). Every type of the type table whose file names follow its stem.
// The origin markers the preview files reference are built in beside them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "ldraw/resolver.h"

namespace quillon::primitives {

class EnginePrimitives : public ldraw::GeneratedPrimitives {
 public:
  // `author`: the author line's text; `conventions`: Current Library
  // Conventions; `olderNames`: Older library names (a name of none of
  // today's forms may be one of the library's older names); all as the
  // settings give them.
  explicit EnginePrimitives(std::string author = "Quillon", bool conventions = false,
                            bool olderNames = false)
      : author_(std::move(author)), conventions_(conventions), olderNames_(olderNames) {}

  std::optional<std::string> Generate(std::string_view name) override;
  // zerobase.dat and point.dat (origin_markers.h).
  std::optional<std::string> BuiltIn(std::string_view name) override;

 private:
  std::string author_;
  bool conventions_;
  bool olderNames_;
  std::map<std::string, std::optional<std::string>, std::less<>> made_;
};

}  // namespace quillon::primitives
