// The tool tips of the main window's controls: each shows its model's
// ToolTipText (none while it is empty), kept up to date on every refresh.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace quillon::win32 {

class ToolTips {
 public:
  explicit ToolTips(HWND owner);
  ~ToolTips();
  ToolTips(const ToolTips&) = delete;
  ToolTips& operator=(const ToolTips&) = delete;

  // Shows `text` as the tip of `control`; an empty text takes the tip away.
  void Show(HWND control, const std::string& text);
  // The tip `control` shows now (empty for none), for tests.
  std::string Shown(HWND control) const;

 private:
  HWND owner_;
  HWND tips_ = nullptr;
  std::map<HWND, std::string> shown_;
};

}  // namespace quillon::win32
