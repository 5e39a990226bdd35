// The platform services of the Windows window: message boxes, questions, the
// save dialog, the clipboard and the screen through the Win32 API; the rest
// is shared with the command-line generator.
//
// Tests (and anything else that must not block on a modal box) can replace
// the boxes and the dialog with scripted answers through the hooks.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/dialog_hooks.h"
#include "toolkit/system_services.h"

namespace quillon::win32 {

class Dispatcher;

// The message the window receives for a task RunWhenIdle posted.
inline constexpr UINT kRunWhenIdleMessage = WM_APP + 1;

class Win32Services : public SystemServices {
 public:
  using Hooks = DialogHooks;

  // The window the boxes belong to when no modal window is open, and the
  // dispatcher idle tasks run through; both null when the window is gone.
  void SetOwner(HWND owner, Dispatcher* dispatcher);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  // The folder for the preview files, instead of the program's (tests).
  void SetPreviewFolder(std::string folder) { previewFolder_ = std::move(folder); }

  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
  int AskYesNo(std::string_view text, std::string_view title) override;
  std::optional<std::string> AskText(std::string_view text, std::string_view title) override;
  int AskSaveDiscardCancel(std::string_view text, std::string_view title) override;
  bool ShowSaveDialog(SaveDialog& dialog) override;

  void ClearClipboard() override;
  void SetClipboardText(std::string_view text) override;
  std::string ClipboardText() override;

  ScreenSize Screen() override;
  // Posts the task to the owner window; it runs through the dispatcher
  // after the messages waiting now. Without an owner, at once.
  void RunWhenIdle(std::function<void()> task) override;
  std::string PreviewFolder() override;

  // The owner window's share of its messages: the idle tasks and their
  // retry timer. True when the message was one of them.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND BoxParent() const;
  void RunWaiting();

  HWND owner_ = nullptr;
  Dispatcher* dispatcher_ = nullptr;
  Hooks hooks_;
  std::optional<std::string> previewFolder_;
  // Tasks refused while a handler ran (a modal box is open); a timer tries
  // them again.
  std::deque<std::function<void()>> waiting_;
};

// A box's caption: its own title, or the program's when it has none.
std::wstring BoxTitle(std::string_view title);

}  // namespace quillon::win32
