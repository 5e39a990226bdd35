// What a quillon-view command asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "viewing/render_options.h"
#include "viewing/view_preset.h"

namespace quillon::viewer {

struct ViewRequest {
  std::string file;
  std::optional<std::string> output;  // -o: render one picture and exit
  int width = 800, height = 600;
  ViewPreset view = ViewPreset::Iso;
  RenderOptions options;
  int samples = kDefaultSamples;  // multisampling, 0 for none
  std::optional<std::string> library;
  bool check = false;
  uint64_t maxFaces = 50'000'000;  // a model that would draw more is not drawn
};

inline constexpr int kExitClean = 0;
inline constexpr int kExitFindings = 1;  // --check found something; a failed picture
inline constexpr int kExitNoFile = 2;    // also usage errors

// Parses the command line; the exit code when the command ends here (help,
// or a usage error already reported), nothing to go on.
std::optional<int> ParseViewRequest(int argc, char** argv, ViewRequest& request);

}  // namespace quillon::viewer
