#include "render/shaders.h"

namespace quillon::render {

// Every shader places its points with a matrix of each placement made for
// the frame, the view and projection in it (locations 4 to 7): one product
// a point, as for a mesh placed once. Faces also take the placement with the
// view (8 to 11) and its inverse transpose for their normals (12 to 14).
// Each placement also gives its main and edge colours (15), which a point
// takes where its source (3, or 9 for conditional lines) says so.
#define QUILLON_PLACED_COLOUR                                                                    \
  "layout(location = 15) in uvec2 placedColours;\n"                                              \
  "vec4 Unpacked(uint c) { return vec4(uvec4(c, c >> 8u, c >> 16u, c >> 24u) & 0xFFu) * (1.0 / " \
  "255.0); }\n"                                                                                  \
  "vec4 ColourOf(vec4 own, uint source) {\n"                                                     \
  "  return source == 0u ? own : Unpacked(source == 1u ? placedColours.x : placedColours.y);\n"  \
  "}\n"

const char* const kFaceVertex = "#version 330 core\n" QUILLON_PLACED_COLOUR R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndCertified;
layout(location = 2) in vec4 colour;
layout(location = 3) in uint source;
layout(location = 4) in mat4 modelViewProjection;
layout(location = 8) in mat4 modelView;
layout(location = 12) in mat3 normalMatrix;
out vec3 eyePosition;
out vec3 eyeNormal;
out vec4 baseColour;
flat out float isCertified;
void main() {
  eyePosition = (modelView * vec4(position, 1.0)).xyz;
  eyeNormal = normalMatrix * normalAndCertified.xyz;
  baseColour = ColourOf(colour, source);
  isCertified = normalAndCertified.w;
  gl_Position = modelViewProjection * vec4(position, 1.0);
}
)";

// Smooth faces take the corners' normals; flat ones the slopes of the
// position across the face. The light comes from just above and left of the
// camera and turns with it; both sides are lit alike.
const char* const kFaceFragment = R"(#version 330 core
in vec3 eyePosition;
in vec3 eyeNormal;
in vec4 baseColour;
flat in float isCertified;
uniform bool bfcView;
uniform bool smoothShading;
uniform bool unlit;
out vec4 fragColour;
void main() {
  vec4 colour = baseColour;
  if (bfcView) {
    if (isCertified < 0.6) colour = vec4(0.25, 0.42, 0.9, 1.0);
    else if (gl_FrontFacing) colour = vec4(0.2, 0.75, 0.25, 1.0);
    else colour = vec4(0.85, 0.2, 0.2, 1.0);
  }
  if (unlit) {
    fragColour = vec4(colour.rgb, 1.0);
    return;
  }
  vec3 light = normalize(vec3(-0.3, 0.4, 1.0));
  vec3 normal = eyeNormal;
  float len = length(normal);
  if (!smoothShading || len < 1e-4) {
    normal = cross(dFdx(eyePosition), dFdy(eyePosition));
    len = length(normal);
  }
  float diffuse = len > 0.0 ? abs(dot(normal / len, light)) : 0.5;
  fragColour = vec4(colour.rgb * (0.35 + 0.65 * diffuse), colour.a);
}
)";

const char* const kLineVertex = "#version 330 core\n" QUILLON_PLACED_COLOUR R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colour;
layout(location = 3) in uint source;
layout(location = 4) in mat4 modelViewProjection;
out vec4 lineColour;
void main() {
  lineColour = ColourOf(colour, source);
  gl_Position = modelViewProjection * vec4(position, 1.0);
}
)";

// A conditional line shows only where its two control points lie on the
// same side of it on screen. The verdict is the line's, not an end's: each
// end (the even vertex of the pair is the line's first end) computes it from
// the same four points in the same order, so both ends always agree and a
// hidden line is moved whole outside the clip volume, never one end alone.
const char* const kConditionalVertex = "#version 330 core\n" QUILLON_PLACED_COLOUR R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 other;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec3 control1;
layout(location = 4) in mat4 modelViewProjection;
layout(location = 8) in vec3 control2;
layout(location = 9) in uint source;
uniform bool showAll;
out vec4 lineColour;
vec2 Screen(vec3 p) {
  vec4 c = modelViewProjection * vec4(p, 1.0);
  return c.xy / c.w;
}
void main() {
  lineColour = ColourOf(colour, source);
  gl_Position = modelViewProjection * vec4(position, 1.0);
  if (!showAll) {
    bool firstEnd = (gl_VertexID & 1) == 0;
    vec2 a = Screen(firstEnd ? position : other), b = Screen(firstEnd ? other : position);
    vec2 p = Screen(control1), q = Screen(control2);
    vec2 d = b - a;
    float s = d.x * (p.y - a.y) - d.y * (p.x - a.x);
    float t = d.x * (q.y - a.y) - d.y * (q.x - a.x);
    if (s * t < 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  }
}
)";

const char* const kLineFragment = R"(#version 330 core
in vec4 lineColour;
out vec4 fragColour;
void main() { fragColour = lineColour; }
)";

}  // namespace quillon::render
