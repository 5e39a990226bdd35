// The main window's four menus: their items in order, with captions,
// shortcuts, separators and the designed check marks.
#pragma once

#include <string>
#include <vector>

#include "window/form1.h"

namespace quillon {

struct MenuGroup {
  std::string Caption;
  std::vector<MenuItem*> Items;  // nullptr stands for a separator line
};

// Gives every menu item its caption, shortcut and designed check mark.
void SetUpMainMenu(Form1& form);

// The menus in order, "&File", "&Edit", "O&ptions", "&Help".
std::vector<MenuGroup> MainMenu(Form1& form);

}  // namespace quillon
