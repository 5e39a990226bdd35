#include "win32_viewer/wgl_context.h"

#include <cstdio>

namespace quillon::win32_viewer {
namespace {

constexpr int kContextMajorVersion = 0x2091, kContextMinorVersion = 0x2092,
              kContextProfileMask = 0x9126;
constexpr int kContextCoreProfileBit = 0x0001;
constexpr unsigned kGlVersion = 0x1F02;

using CreateContextAttribs = HGLRC(WINAPI*)(HDC, HGLRC, const int*);
using GetString = const unsigned char*(WINAPI*)(unsigned);

HWND HiddenWindow() {
  static const wchar_t* kClass = L"QuillonViewOffscreen";
  static bool registered = [] {
    WNDCLASSW c = {};
    c.style = CS_OWNDC;
    c.lpfnWndProc = DefWindowProcW;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = kClass;
    return RegisterClassW(&c) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// The version the current context reports, as major * 10 + minor.
int CurrentVersion(int& major, int& minor) {
  major = minor = 0;
  auto getString = reinterpret_cast<GetString>(WglFunction("glGetString"));
  const unsigned char* text = getString ? getString(kGlVersion) : nullptr;
  if (text) std::sscanf(reinterpret_cast<const char*>(text), "%d.%d", &major, &minor);
  return major * 10 + minor;
}

}  // namespace

void* WglFunction(const char* name) {
  void* f = reinterpret_cast<void*>(wglGetProcAddress(name));
  // Some drivers answer a function they do not have with a small number.
  const auto value = reinterpret_cast<intptr_t>(f);
  if (value >= -1 && value <= 3) {
    static const HMODULE gl = LoadLibraryW(L"opengl32.dll");
    f = gl ? reinterpret_cast<void*>(GetProcAddress(gl, name)) : nullptr;
  }
  return f;
}

WglContext::~WglContext() {
  if (context_) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context_);
  }
  if (dc_) ReleaseDC(window_, dc_);
  if (ownWindow_) DestroyWindow(ownWindow_);
}

bool WglContext::Create(HWND window, std::string& error) {
  error = "no OpenGL context could be created";
  if (!window) window = ownWindow_ = HiddenWindow();
  window_ = window;
  if (!window || !(dc_ = GetDC(window))) return false;
  // The picture is multisampled in a framebuffer of its own, not the window.
  PIXELFORMATDESCRIPTOR pfd = {};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  pfd.cAlphaBits = 8;
  pfd.cDepthBits = 24;
  pfd.iLayerType = PFD_MAIN_PLANE;
  const int format = ChoosePixelFormat(dc_, &pfd);
  if (!format || !SetPixelFormat(dc_, format, &pfd)) return false;
  // A context of any version first, to ask for the core one through it.
  HGLRC first = wglCreateContext(dc_);
  if (!first || !wglMakeCurrent(dc_, first)) {
    if (first) wglDeleteContext(first);
    return false;
  }
  auto createAttribs =
      reinterpret_cast<CreateContextAttribs>(WglFunction("wglCreateContextAttribsARB"));
  // Not forward-compatible: that would allow lines one pixel wide only.
  const int attributes[] = {kContextMajorVersion,   3, kContextMinorVersion, 3, kContextProfileMask,
                            kContextCoreProfileBit, 0};
  HGLRC core = createAttribs ? createAttribs(dc_, nullptr, attributes) : nullptr;
  if (core) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(first);
    context_ = core;
  } else {
    context_ = first;
  }
  if (!MakeCurrent()) return false;
  int major, minor;
  if (CurrentVersion(major, minor) < 33) {
    error = "OpenGL 3.3 is needed, the display offers " + std::to_string(major) + "." +
            std::to_string(minor);
    return false;
  }
  error.clear();
  return true;
}

bool WglContext::MakeCurrent() const { return context_ && wglMakeCurrent(dc_, context_); }

void WglContext::SwapBuffers() const { ::SwapBuffers(dc_); }

}  // namespace quillon::win32_viewer
