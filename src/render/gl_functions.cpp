#include "render/gl_functions.h"

namespace quillon::render {

bool LoadGlFunctions(GlLoader loader, GlFunctions& gl, std::string& error) {
  if (!loader) {
    error = "No way to find the OpenGL functions was given.";
    return false;
  }
  GlFunctions loaded;
#define QUILLON_GL_LOAD(result, name, parameters)                            \
  loaded.name = reinterpret_cast<decltype(loaded.name)>(loader("gl" #name)); \
  if (!loaded.name) {                                                        \
    error = "The OpenGL context has no gl" #name " (OpenGL 3.3 is needed)."; \
    return false;                                                            \
  }
  QUILLON_GL_FUNCTIONS(QUILLON_GL_LOAD)
#undef QUILLON_GL_LOAD
  gl = loaded;
  return true;
}

}  // namespace quillon::render
