// The platform services of the window: message boxes, questions, the save
// dialog, the clipboard and the screen through Qt; the rest is shared with
// the command-line generator.
//
// Tests (and anything else that must not block on a modal box) can replace
// the boxes and the dialog with scripted answers through the hooks.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/dialog_hooks.h"
#include "toolkit/system_services.h"

namespace quillon::gui {

class QtServices : public SystemServices {
 public:
  using Hooks = DialogHooks;

  // The window the boxes belong to when no modal window is open.
  void SetOwner(QWidget* owner) { owner_ = owner; }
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
  // Through the owner window's dispatcher, after the events now waiting;
  // dropped if the window goes first. Without an owner, at once.
  void RunWhenIdle(std::function<void()> task) override;
  std::string PreviewFolder() override;

 private:
  QWidget* BoxParent() const;

  QPointer<QWidget> owner_;
  Hooks hooks_;
  std::optional<std::string> previewFolder_;
};

// A box's caption: its own title, or the program's when it has none.
QString BoxTitle(std::string_view title);

}  // namespace quillon::gui
