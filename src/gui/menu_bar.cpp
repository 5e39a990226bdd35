#include "gui/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "gui/qt_text.h"
#include "window/main_menu.h"

namespace quillon::gui {

bool IsOptionMark(const Form1& f, const MenuItem* item) {
  for (const MenuItem* mark :
       {&f.mnuWordWrap, &f.mnuColourLines, &f.mnuOldStyleCyli, &f.mnuRLZ, &f.mnuLibraryConventions,
        &f.mnuOlderNames, &f.OptionsMenuPOV, &f.OptionsMenuDisplayOrigin, &f.mnuCLinesRef,
        &f.OptionsMenuAutoReduce, &f.OptionsMenuNoReduce, &f.OptionsMenuFolderReminder,
        &f.OptionsMenuDeleteRegistrySettings, &f.mnuErrorCapture})
    if (item == mark) return true;
  return false;
}

void BuildMenuBar(QMenuBar* bar, Form1& form, Dispatcher& dispatcher,
                  std::vector<std::unique_ptr<Binding>>& bindings,
                  std::map<const MenuItem*, QAction*>& actions) {
  for (const MenuGroup& group : MainMenu(form)) {
    QMenu* menu = bar->addMenu(ToQt(group.Caption));
    for (MenuItem* item : group.Items) {
      if (!item) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(ToQt(item->Caption));
      if (!item->Shortcut.empty())
        action->setShortcut(
            QKeySequence::fromString(ToQt(item->Shortcut), QKeySequence::PortableText));
      bindings.push_back(
          std::make_unique<MenuBinding>(dispatcher, action, *item, IsOptionMark(form, item)));
      actions[item] = action;
    }
  }
}

}  // namespace quillon::gui
