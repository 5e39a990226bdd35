// The renderer's table of OpenGL functions and its own constants: the table
// filled from whatever loader the front end gives, and refused whole when
// the context lacks one; the constants those of the OpenGL registry.
#include "render/gl_functions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "render/renderer.h"

#if __has_include(<GL/glcorearb.h>)
#include <GL/glcorearb.h>
#define QUILLON_SAME(ours, theirs) \
  static_assert(quillon::render::ours == theirs, #ours " is not " #theirs)
QUILLON_SAME(kFalse, GL_FALSE);
QUILLON_SAME(kTrue, GL_TRUE);
QUILLON_SAME(kLines, GL_LINES);
QUILLON_SAME(kTriangles, GL_TRIANGLES);
QUILLON_SAME(kDepthBufferBit, GL_DEPTH_BUFFER_BIT);
QUILLON_SAME(kColorBufferBit, GL_COLOR_BUFFER_BIT);
QUILLON_SAME(kLequal, GL_LEQUAL);
QUILLON_SAME(kSrcAlpha, GL_SRC_ALPHA);
QUILLON_SAME(kOneMinusSrcAlpha, GL_ONE_MINUS_SRC_ALPHA);
QUILLON_SAME(kFrontAndBack, GL_FRONT_AND_BACK);
QUILLON_SAME(kCullFace, GL_CULL_FACE);
QUILLON_SAME(kDepthTest, GL_DEPTH_TEST);
QUILLON_SAME(kViewport, GL_VIEWPORT);
QUILLON_SAME(kBlend, GL_BLEND);
QUILLON_SAME(kUnsignedByte, GL_UNSIGNED_BYTE);
QUILLON_SAME(kUnsignedInt, GL_UNSIGNED_INT);
QUILLON_SAME(kFloat, GL_FLOAT);
QUILLON_SAME(kLine, GL_LINE);
QUILLON_SAME(kFill, GL_FILL);
QUILLON_SAME(kPolygonOffsetFill, GL_POLYGON_OFFSET_FILL);
QUILLON_SAME(kAliasedLineWidthRange, GL_ALIASED_LINE_WIDTH_RANGE);
QUILLON_SAME(kArrayBuffer, GL_ARRAY_BUFFER);
QUILLON_SAME(kElementArrayBuffer, GL_ELEMENT_ARRAY_BUFFER);
QUILLON_SAME(kStaticDraw, GL_STATIC_DRAW);
QUILLON_SAME(kFragmentShader, GL_FRAGMENT_SHADER);
QUILLON_SAME(kVertexShader, GL_VERTEX_SHADER);
QUILLON_SAME(kCompileStatus, GL_COMPILE_STATUS);
QUILLON_SAME(kLinkStatus, GL_LINK_STATUS);
QUILLON_SAME(kInfoLogLength, GL_INFO_LOG_LENGTH);
QUILLON_SAME(kInt2101010Rev, GL_INT_2_10_10_10_REV);
#endif

namespace quillon::render {
namespace {

// A loader that hands out a distinct address for every name but one, and
// remembers what it was asked for.
std::set<std::string> asked;
std::string lacking;
char addresses[64];
void* FakeLoader(const char* name) {
  const std::string n = name;
  asked.insert(n);
  if (n == lacking) return nullptr;
  return &addresses[asked.size() % sizeof addresses];
}

void Reset(const std::string& missing) {
  asked.clear();
  lacking = missing;
}

TEST(GlFunctions, EveryFunctionIsAskedForByItsOpenGLNameAndFilled) {
  Reset("");
  GlFunctions gl;
  std::string error;
  ASSERT_TRUE(LoadGlFunctions(FakeLoader, gl, error)) << error;
  EXPECT_TRUE(asked.count("glEnable") && asked.count("glDrawElementsInstanced") &&
              asked.count("glUniform1i"));
  for (const std::string& name : asked) EXPECT_EQ(name.rfind("gl", 0), 0u) << name;
#define QUILLON_FILLED(result, name, parameters) EXPECT_NE(gl.name, nullptr) << "gl" #name;
  QUILLON_GL_FUNCTIONS(QUILLON_FILLED)
#undef QUILLON_FILLED
}

TEST(GlFunctions, AFunctionTheContextLacksIsNamedAndNothingIsFilled) {
  struct Case {
    const char* missing;
  };
  for (const Case& c : {Case{"glEnable"}, Case{"glVertexAttribDivisor"}, Case{"glUniform1i"}}) {
    Reset(c.missing);
    GlFunctions gl;
    std::string error;
    EXPECT_FALSE(LoadGlFunctions(FakeLoader, gl, error)) << c.missing;
    EXPECT_NE(error.find(c.missing), std::string::npos) << error;
    EXPECT_EQ(gl.Enable, nullptr) << c.missing;  // the table is left as it was
  }
}

TEST(GlFunctions, NoLoaderIsRefused) {
  GlFunctions gl;
  std::string error;
  EXPECT_FALSE(LoadGlFunctions(nullptr, gl, error));
  EXPECT_FALSE(error.empty());
}

TEST(Renderer, ARendererWhoseContextLacksAFunctionFailsToStartAndGoesQuietly) {
  Reset("glCreateShader");
  std::string error;
  {
    Renderer renderer;
    EXPECT_FALSE(renderer.Initialise(FakeLoader, error));
  }  // no OpenGL call on the way out: the fake addresses are never called
  EXPECT_NE(error.find("glCreateShader"), std::string::npos) << error;
}

}  // namespace
}  // namespace quillon::render
