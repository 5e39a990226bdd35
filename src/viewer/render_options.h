// How a model is drawn: the choices of the View menu and the snapshot
// options.
#pragma once

namespace quillon::viewer {

enum class ConditionalLines {
  Off,
  Visible,  // where both control points lie on one side of the line, as LDraw viewers draw them
  All,      // every one, for checking
};

struct RenderOptions {
  bool edges = true;
  ConditionalLines conditionalLines = ConditionalLines::Visible;
  bool bfc = false;  // front faces green, back faces red, faces not certified blue
  bool wireframe = false;
};

}  // namespace quillon::viewer
