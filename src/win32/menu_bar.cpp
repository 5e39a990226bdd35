/*
 * Turns the form's menu items into a Win32 menu bar with an accelerator table. One command id ties
 * together an item's menu entry, its shortcut and its binding, so a click and a key press arrive
 * as the same command. The bindings then copy the model's state to the menu on Refresh and pass
 * commands to the model through the dispatcher.
 */
#include "win32/menu_bar.h"

#include "win32/wide_text.h"
#include "window/main_menu.h"

namespace quillon::win32 {
namespace {

// The virtual key of a shortcut's last part: a letter, a digit or F1 to F12.
std::optional<WORD> KeyOf(std::string_view key) {
  // For A to Z and 0 to 9 the virtual-key code equals the character code. A lower-case letter is
  // refused, as its code would mean another key.
  if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9')))
    return static_cast<WORD>(key[0]);
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (char c : key.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // "F12" gives n = 12 and so VK_F1 + 11; "F0" and "F13" give nothing. A lone "F" was already
    // taken as the letter.
    if (n >= 1 && n <= 12) return static_cast<WORD>(VK_F1 + n - 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ACCEL> ShortcutAccelerator(std::string_view shortcut, WORD command) {
  BYTE flags = FVIRTKEY;
  for (;;) {
    const size_t plus = shortcut.find('+');
    // A plus sign at the very end is no separator. "Ctrl+Shift+S" goes round twice and leaves "S"
    // with both flags set; an empty shortcut stops at once, and KeyOf then gives nothing.
    if (plus == std::string_view::npos || plus + 1 == shortcut.size()) break;
    const std::string_view modifier = shortcut.substr(0, plus);
    if (modifier == "Ctrl")
      flags |= FCONTROL;
    else if (modifier == "Shift")
      flags |= FSHIFT;
    else if (modifier == "Alt")
      flags |= FALT;
    else
      return std::nullopt;
    shortcut.remove_prefix(plus + 1);
  }
  const std::optional<WORD> key = KeyOf(shortcut);
  if (!key) return std::nullopt;
  return ACCEL{flags, *key, command};
}

// Items are compared by address, so this must be the form's own item and not a copy.
bool IsOptionMark(const Form1& f, const MenuItem* item) {
  for (const MenuItem* mark :
       {&f.mnuWordWrap, &f.mnuColourLines, &f.mnuOldStyleCyli, &f.mnuRLZ, &f.mnuLibraryConventions,
        &f.mnuOlderNames, &f.OptionsMenuPOV, &f.OptionsMenuDisplayOrigin, &f.mnuCLinesRef,
        &f.OptionsMenuAutoReduce, &f.OptionsMenuNoReduce, &f.OptionsMenuFolderReminder,
        &f.OptionsMenuDeleteRegistrySettings, &f.mnuErrorCapture})
    if (item == mark) return true;
  return false;
}

MenuBinding::MenuBinding(Dispatcher& dispatcher, HMENU menu, int id, MenuItem& model,
                         bool checkable)
    : Binding(dispatcher, nullptr), menu_(menu), id_(id), model_(model), checkable_(checkable) {}

void MenuBinding::Refresh() {
  // MF_BYCOMMAND searches the submenus too, so the handle of the whole bar is enough.
  const UINT id = static_cast<UINT>(id_);
  if (checkable_)
    CheckMenuItem(menu_, id, MF_BYCOMMAND | (model_.Checked ? MF_CHECKED : MF_UNCHECKED));
  EnableMenuItem(menu_, id, MF_BYCOMMAND | (model_.Enabled ? MF_ENABLED : MF_GRAYED));
}

void MenuBinding::Command(int) {
  // A shortcut reaches a disabled item too; it does nothing then.
  if (model_.Enabled) Dispatch([this] { model_.Press(); });
}

MenuBar BuildMenuBar(Form1& form, Dispatcher& dispatcher) {
  MenuBar bar;
  bar.Menu = CreateMenu();
  std::vector<ACCEL> accelerators;
  int id = kFirstMenuId;
  for (const MenuGroup& group : MainMenu(form)) {
    HMENU menu = CreatePopupMenu();
    for (MenuItem* item : group.Items) {
      // A null item stands for a separator; it takes no id and gets no binding.
      if (!item) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      std::string caption = item->Caption;
      if (!item->Shortcut.empty()) caption += "\t" + item->Shortcut;
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), Widen(caption).c_str());
      if (const auto accel = ShortcutAccelerator(item->Shortcut, static_cast<WORD>(id)))
        accelerators.push_back(*accel);
      // The binding keeps a reference to the item, which must therefore outlive it.
      bar.Items[id] =
          std::make_unique<MenuBinding>(dispatcher, bar.Menu, id, *item, IsOptionMark(form, item));
      bar.Ids[item] = id;
      ++id;
    }
    AppendMenuW(bar.Menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Widen(group.Caption).c_str());
  }
  // With no accelerators Shortcuts stays null, which PreTranslate tests before translating.
  if (!accelerators.empty())
    bar.Shortcuts =
        CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
  return bar;
}

}  // namespace quillon::win32
