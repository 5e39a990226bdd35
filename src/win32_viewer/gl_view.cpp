/*
 * Shows a scene in a child window and lets mouse and keys turn, shift and zoom its camera. Input
 * and setters only change the state and end in Update; the drawing happens in Paint, on WM_PAINT.
 * There the scene and the mark go to the renderer if their flags say they changed, the picture is
 * drawn into frame_, read into a bitmap, given its corner numbers by GDI and copied to the window.
 * Create must succeed before anything but a grey area appears, and OpenGL objects are used and
 * freed with the context current.
 */
#include "win32_viewer/gl_view.h"

#include <windowsx.h>

#include <algorithm>

#include "viewing/mark_view.h"
#include "viewing/view_menu.h"

namespace quillon::win32_viewer {

using namespace viewer;

namespace {
constexpr wchar_t kClass[] = L"QuillonView3D";
}  // namespace

GlView::~GlView() {
  // Freeing the renderer and the frame calls OpenGL, so the context is made current first.
  if (context_.MakeCurrent()) {
    renderer_.reset();
    frame_.reset();
  }
  // A parent that was destroyed has taken this child window with it, hence the IsWindow test.
  if (window_ && IsWindow(window_)) {
    // The messages DestroyWindow sends then go to the default procedure and not to an object being
    // destroyed.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

bool GlView::Create(HWND parent, int samples, std::string& error) {
  // A window class can be registered only once in a process, so the result is kept for later
  // views.
  static const bool registered = [] {
    WNDCLASSW c = {};
    // Without CS_DBLCLKS the double click that fits the view would never arrive.
    c.style = CS_OWNDC | CS_DBLCLKS;
    c.lpfnWndProc = Procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = kClass;
    return RegisterClassW(&c) != 0;
  }();
  if (!registered) return false;
  window_ = CreateWindowExW(0, kClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 200, 150,
                            parent, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) {
    error = "no window for the view could be made";
    return false;
  }
  if (!context_.Create(nullptr, error)) return false;
  // Both stay local until both have started, so Paint never meets a renderer without a frame.
  auto renderer = std::make_unique<render::Renderer>();
  auto frame = std::make_unique<FrameBuffer>();
  if (!renderer->Initialise(WglFunction, error) || !frame->Start(WglFunction, samples, error))
    return false;
  renderer_ = std::move(renderer);
  frame_ = std::move(frame);
  // The new renderer holds nothing yet; the first Paint gives it scene and mark.
  sceneChanged_ = markChanged_ = true;
  return true;
}

LRESULT CALLBACK GlView::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* view = static_cast<GlView*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    // CreateWindowExW has not returned yet, but Handle already needs window_ for the messages sent
    // during creation. Messages before this one find no view and get the default handling.
    view->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<GlView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return view ? view->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

void GlView::SetScene(ldraw::Scene scene, Framing framing) {
  const ldraw::Bounds before = bounds_;
  scene_ = std::move(scene);
  // Paint empties scene_ after the upload, so the bounds are taken now and serve every later fit.
  bounds_ = ldraw::SceneBounds(scene_);
  sceneChanged_ = true;
  if (framing == Framing::Fit || RefitsAfterReload(camera_, before, bounds_, Width(), Height()))
    camera_.Fit(bounds_, Width(), Height());
  // The old mark belonged to the scene just replaced; this also asks for the repaint.
  ShowMark({}, false);
}

// With `zoom` the camera goes to the mark and its corners are numbered. Without it the camera
// stays put unless the mark is out of view, and then the whole scene is fitted.
void GlView::ShowMark(const ldraw::Mark& mark, bool zoom) {
  mark_ = mark;
  markChanged_ = true;
  numbered_ = zoom;
  // Drawn over everything, the mark shows once the view holds its place.
  if (!mark.empty() && zoom)
    camera_.Fit(AroundMark(mark, bounds_), Width(), Height());
  else if (!mark.empty() && !camera_.Shows(MarkBounds(mark), Width(), Height()))
    camera_.Fit(bounds_, Width(), Height());
  Update();
}

void GlView::SetModelScale(float scale) {
  camera_.SetModelScale(scale);
  Update();
}

void GlView::SetOptions(const RenderOptions& options) {
  options_ = options;
  Update();
}

void GlView::SetView(ViewPreset preset) {
  camera_.SetView(preset);
  Fit();
}

void GlView::Fit() {
  camera_.Fit(bounds_, Width(), Height());
  Update();
}

void GlView::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  // The order matters: Bind needs the current context. The change flags stay set on this way out,
  // so a later Paint still uploads. EndPaint is due here too, or Windows would keep sending
  // WM_PAINT.
  if (!renderer_ || !context_.MakeCurrent() || !frame_->Bind(Width(), Height())) {
    FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EndPaint(window_, &ps);
    return;
  }
  if (sceneChanged_) {
    renderer_->Upload(scene_);
    // The GPU holds it now.
    scene_ = {};
    sceneChanged_ = false;
  }
  if (markChanged_) {
    renderer_->SetMark(mark_);
    markChanged_ = false;
  }
  renderer_->Draw(camera_.View().Plain(), camera_.Projection(Width(), Height()).Plain(), options_);
  // Drawn off screen first, so that the numbers never flicker over it.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Width();
  info.bmiHeader.biHeight = Height();  // bottom row first, as OpenGL reads it
  info.bmiHeader.biPlanes = 1;
  // 32 bits a pixel match what ReadBgra writes: a view of 200 x 150 takes 120000 bytes.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (picture && pixels) {
    frame_->ReadBgra(pixels);
    HGDIOBJ was = SelectObject(memory, picture);
    DrawCornerNumbers(memory);
    BitBlt(dc, 0, 0, Width(), Height(), memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected, so the old one goes back first.
    SelectObject(memory, was);
  }
  if (picture) DeleteObject(picture);
  DeleteDC(memory);
  EndPaint(window_, &ps);
}

std::vector<POINT> GlView::NumberedCorners() const {
  std::vector<POINT> points;
  if (!numbered_) return points;
  const plain::Matrix4 clip = camera_.Projection(Width(), Height()) * camera_.View();
  for (const ldraw::Vec3& c : MarkCorners(mark_)) {
    const plain::Vector4 p = clip * plain::Vector4(c.x, c.y, c.z, 1.0f);
    // A corner behind the eye has no place on the picture; the division would throw it to the
    // opposite side.
    if (p.w() <= 0) continue;
    // From -1..1 to pixels, with y turned over because window rows go down: in a view of 200 x
    // 150, x and y of 0.5 give column 150 and row 37.
    points.push_back({static_cast<LONG>((p.x() / p.w() + 1) / 2 * static_cast<float>(Width())),
                      static_cast<LONG>((1 - p.y() / p.w()) / 2 * static_cast<float>(Height()))});
  }
  return points;
}

void GlView::DrawCornerNumbers(HDC dc) const {
  const std::vector<POINT> corners = NumberedCorners();
  if (corners.empty()) return;
  LOGFONTW font = {};
  // 9 points are 12 pixels at 96 DPI; the minus sign asks for the height of the characters, not of
  // the whole line.
  font.lfHeight =
      -MulDiv(9, static_cast<int>(GetDpiForWindow(window_) ? GetDpiForWindow(window_) : 96), 72);
  font.lfWeight = FW_BOLD;
  font.lfQuality = CLEARTYPE_QUALITY;
  wcscpy(font.lfFaceName, L"Segoe UI");
  HFONT bold = CreateFontIndirectW(&font);
  HGDIOBJ wasFont = SelectObject(dc, bold);
  HBRUSH disc = CreateSolidBrush(RGB(40, 0, 60));
  HGDIOBJ wasBrush = SelectObject(dc, disc);
  HGDIOBJ wasPen = SelectObject(dc, GetStockObject(NULL_PEN));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  for (size_t i = 0; i < corners.size(); ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    SIZE text;
    GetTextExtentPoint32W(dc, number.c_str(), static_cast<int>(number.size()), &text);
    // The longer side serves both ways, so the ellipse is a circle: a text of 7 x 15 gives 19.
    const int side = std::max(text.cx, text.cy) + 4;
    // Beside the corner, on a dark disc that reads on any colour.
    RECT r = {corners[i].x + 4, corners[i].y - side - 4, corners[i].x + 4 + side, corners[i].y - 4};
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    DrawTextW(dc, number.c_str(), static_cast<int>(number.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // The objects found in the device context go back before the font and brush made here are
  // deleted.
  SelectObject(dc, wasPen);
  SelectObject(dc, wasBrush);
  SelectObject(dc, wasFont);
  DeleteObject(disc);
  DeleteObject(bold);
}

bool GlView::Key(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  // A share of the view's height, so a key press shifts the picture alike at any window size.
  const float pan = kKeyPan * static_cast<float>(Height());
  switch (key) {
    case VK_HOME: Fit(); return true;
    case VK_ADD:
    case VK_OEM_PLUS: camera_.Zoom(1); break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: camera_.Zoom(-1); break;
    case VK_LEFT: shift ? camera_.Pan(-pan, 0, Height()) : camera_.Orbit(-kKeyTurn, 0); break;
    case VK_RIGHT: shift ? camera_.Pan(pan, 0, Height()) : camera_.Orbit(kKeyTurn, 0); break;
    case VK_UP: shift ? camera_.Pan(0, -pan, Height()) : camera_.Orbit(0, -kKeyTurn); break;
    case VK_DOWN: shift ? camera_.Pan(0, pan, Height()) : camera_.Orbit(0, kKeyTurn); break;
    // Lets Handle pass the key on to the default procedure.
    default: return false;
  }
  Update();
  return true;
}

LRESULT GlView::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    // Claims the erasing as done: Paint covers the whole area, and a background drawn first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE:
      // At least 1, since the sizes are divided by and a framebuffer needs some area.
      width_ = std::max<int>(LOWORD(l), 1);
      height_ = std::max<int>(HIWORD(l), 1);
      Update();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      SetFocus(window_);
      // The capture keeps a drag going outside the window; the place noted next keeps its first
      // move from jumping.
      SetCapture(window_);
      lastMouse_ = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // `w` tells which buttons are still down, so the capture ends only with the last of them.
      if (!(w & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
      return 0;
    case WM_LBUTTONDBLCLK: Fit(); return 0;
    case WM_MOUSEMOVE: {
      // Read as signed numbers, because a captured mouse left of or above the window has negative
      // coordinates.
      const POINT p = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      const float dx = static_cast<float>(p.x - lastMouse_.x),
                  dy = static_cast<float>(p.y - lastMouse_.y);
      lastMouse_ = p;
      if (w & MK_LBUTTON)
        camera_.Orbit(dx, dy);
      else if (w & (MK_RBUTTON | MK_MBUTTON))
        camera_.Pan(dx, dy, Height());
      else
        return 0;
      Update();
      return 0;
    }
    case WM_MOUSEWHEEL: {
      POINT at = {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      // Unlike the other mouse messages, the wheel reports screen coordinates.
      ScreenToClient(window_, &at);
      // The camera takes the cursor as -1..1 with y upwards: x at 150 of 200 gives 0.5, y at 75 of
      // 150 gives 0.
      const float x = 2.0f * static_cast<float>(at.x) / static_cast<float>(Width()) - 1;
      const float y = 1 - 2.0f * static_cast<float>(at.y) / static_cast<float>(Height());
      camera_.Zoom(static_cast<float>(GET_WHEEL_DELTA_WPARAM(w)) / kWheelStep, x, y, Width(),
                   Height());
      Update();
      return 0;
    }
    // Otherwise a dialog's message loop would use the arrow keys to move between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (Key(w)) return 0;
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

}  // namespace quillon::win32_viewer
