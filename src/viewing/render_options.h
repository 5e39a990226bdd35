// The renderer's choices and constants, by the names the viewer has always
// used for them.
#pragma once

#include "render/render_options.h"

namespace quillon::viewer {

using render::ConditionalLines;
using render::kDefaultSamples;
using render::kMaxLineWidth;
using render::kMaxSamples;
using render::kMinLineWidth;
using render::RenderOptions;

}  // namespace quillon::viewer
