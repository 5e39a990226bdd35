// The problems panel of quillon-view.exe: the findings of the last reading
// in a list view beside the 3D view (code, file, line, message), errors and
// warnings told by their icons, under a title that counts them. Choosing
// one says which.
#pragma once

#include <windows.h>

#include <functional>

#include "ldraw/diagnostic.h"

namespace quillon::win32_viewer {

class ProblemsList {
 public:
  // The title and the list, children of `parent`; `chosen` hears the index
  // of the finding chosen (in the list given to Show), -1 for none.
  void Create(HWND parent, HFONT font, std::function<void(int)> chosen);
  // Replaces the list; `omitted` more were left out of it.
  void Show(const ldraw::Diagnostics& diagnostics, size_t omitted);
  int Count() const;
  // Chooses the `index`th row, as a click does.
  void Choose(int index);
  void Place(int left, int top, int width, int height, int titleHeight) const;
  void SetVisible(bool visible) const;
  void SetFont(HFONT font) const;
  // A WM_NOTIFY of the parent's: true when it was the list's.
  bool Notified(const NMHDR* header) const;

 private:
  HWND title_ = nullptr;
  HWND list_ = nullptr;
  std::function<void(int)> chosen_;
  bool filling_ = false;
};

}  // namespace quillon::win32_viewer
