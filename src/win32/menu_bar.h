// The main window's menu bar from the record's four menus: items with their
// captions, shortcuts (an accelerator table) and check marks, each bound to
// its model.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "win32/control_binding.h"
#include "window/form1.h"

namespace quillon::win32 {

// The command ids of menu items start here; the controls' ids lie below.
inline constexpr int kFirstMenuId = 1000;

// A menu item: its clicks (from the menu or its shortcut) reach the model's
// Click while it is enabled; Refresh shows its check mark and enabled state.
class MenuBinding : public Binding {
 public:
  MenuBinding(Dispatcher& dispatcher, HMENU menu, int id, MenuItem& model, bool checkable);
  void Refresh() override;
  void Command(int code) override;
  int Id() const { return id_; }

 private:
  HMENU menu_;
  int id_;
  MenuItem& model_;
  bool checkable_;
};

struct MenuBar {
  HMENU Menu = nullptr;                               // owned by the window it is set on
  HACCEL Shortcuts = nullptr;                         // destroyed by the window
  std::map<int, std::unique_ptr<MenuBinding>> Items;  // by command id
  std::map<const MenuItem*, int> Ids;
};

// Builds the menus of `form`; the item bindings dispatch through `dispatcher`.
MenuBar BuildMenuBar(Form1& form, Dispatcher& dispatcher);

// Whether the item is one of the option marks, which show a check mark.
bool IsOptionMark(const Form1& form, const MenuItem* item);

// A shortcut as the menus write it ("Ctrl+Shift+S", "Ctrl+F1") as an
// accelerator for `command`; nothing for a text it does not know.
std::optional<ACCEL> ShortcutAccelerator(std::string_view shortcut, WORD command);

}  // namespace quillon::win32
