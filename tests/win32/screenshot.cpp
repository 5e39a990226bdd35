/*
 * Copies a window's rectangle from the screen into memory and writes it as a PNG through the
 * Windows Imaging Component. The pixels are taken first, so if that fails no COM object is made
 * and no file is opened. The COM objects then build on one another: factory, stream on the file,
 * encoder, and one frame, which is committed before its encoder. Because the source is the screen,
 * whatever covers the window ends up in the picture.
 */
#include "screenshot.h"

#include <wincodec.h>

#include <vector>

#include "win32/wide_text.h"

namespace quillon::win32::testing {
namespace {

// The window's pixels as the screen shows them, top row first, as 32-bit
// BGRA (Wine answers PrintWindow with an empty picture).
bool TakePixels(HWND window, int& width, int& height, std::vector<BYTE>& pixels) {
  RECT r{};
  GetWindowRect(window, &r);
  width = r.right - r.left;
  height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // The negative height asks for rows from the top down, the order in which WritePixels later
  // takes them.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // Repaints the window, its children and its frame at once, so that no pending paint is missing
  // from the copy.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  const bool printed = BitBlt(dc, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
  // GDI may hold drawing calls back in a batch; they have to be finished before the bitmap's
  // memory is read directly.
  GdiFlush();
  pixels.assign(static_cast<const BYTE*>(bits),
                static_cast<const BYTE*>(bits) + size_t(width) * height * 4);
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0xFF;  // opaque
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return printed;
}

template <class T>
void Release(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
  int width = 0, height = 0;
  std::vector<BYTE> pixels;
  if (!TakePixels(window, width, height, pixels)) return false;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // The chain stops at the first failure, and pointers not reached stay null, which Release below
  // accepts.
  bool ok = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(&factory))) &&
            SUCCEEDED(factory->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromFilename(Widen(path).c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
            SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
            SUCCEEDED(frame->Initialize(nullptr)) &&
            SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
            SUCCEEDED(frame->SetPixelFormat(&format)) &&
            SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                                         static_cast<UINT>(pixels.size()), pixels.data())) &&
            SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  Release(frame);
  Release(encoder);
  Release(stream);
  Release(factory);
  return ok;
}

}  // namespace quillon::win32::testing
