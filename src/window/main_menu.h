// The main window's four menus: their items in order, with separators
// (Form1 gives the items their captions, shortcuts and check marks).
#pragma once

#include <string>
#include <vector>

#include "window/form1.h"

namespace quillon {

struct MenuGroup {
  std::string Caption;
  std::vector<MenuItem*> Items;  // nullptr stands for a separator line
};

// The menus in order, "&File", "&Edit", "O&ptions", "&Help".
std::vector<MenuGroup> MainMenu(Form1& form);

}  // namespace quillon
