/*
 * Gives an owner window's controls their tips through one tooltip window. The map shown_ holds the
 * text each control has there, and Show compares against it to decide whether to add, change or
 * remove a tip, or to send nothing.
 */
#include "win32/tool_tips.h"

#include <commctrl.h>

#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

// Room for the longest tips on one line, in pixels.
constexpr int kTipWidth = 400;

// Owner and control handle together identify a tool, so adding, updating and deleting must fill
// both alike. TTF_SUBCLASS lets the tooltip window watch the control's mouse messages itself,
// without the owner relaying them.
TTTOOLINFOW ToolOf(HWND owner, HWND control, wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  return tool;
}

}  // namespace

ToolTips::ToolTips(HWND owner) : owner_(owner) {
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                          WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  if (tips_) SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, kTipWidth);
}

ToolTips::~ToolTips() {
  if (tips_) DestroyWindow(tips_);
}

void ToolTips::Show(HWND control, const std::string& text) {
  // Without a tooltip window nothing is recorded either, so Shown gives an empty string.
  if (!tips_) return;
  const auto known = shown_.find(control);
  if (known != shown_.end() && known->second == text) return;
  std::wstring wide = Widen(text);
  TTTOOLINFOW tool = ToolOf(owner_, control, wide.data());
  if (known == shown_.end()) {
    if (text.empty()) return;
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else if (text.empty()) {
    SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Forgotten here too, so that a later text is added as a new tool and not sent as an update to
    // one that is gone.
    shown_.erase(known);
    return;
  } else {
    SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  shown_[control] = text;
}

std::string ToolTips::Shown(HWND control) const {
  const auto known = shown_.find(control);
  return known != shown_.end() ? known->second : std::string();
}

}  // namespace quillon::win32
