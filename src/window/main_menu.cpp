#include "window/main_menu.h"

namespace quillon {

std::vector<MenuGroup> MainMenu(Form1& f) {
  return {
      {"&File",
       {&f.FileMenuNew, &f.FileMenuNewFromName, &f.FileMenuSave, &f.FileMenuSaveAs,
        &f.FileMenuExit}},
      {"&Edit",
       {&f.EditMenuCut, &f.EditMenuCopy, &f.EditMenuPaste, nullptr, &f.EditMenuSelectAll, nullptr,
        &f.EditMenuFind, &f.EditMenuReplace, &f.EditMenuGoToLine}},
      {"O&ptions",
       {&f.NotepadTempFile,
        &f.NotepadTempFile2,
        &f.OptionsMenuRender,
        &f.OptionMenuCalculator,
        &f.mnuWordWrap,
        &f.mnuColourLines,
        &f.mnuOldStyleCyli,
        &f.mnuRLZ,
        &f.mnuLibraryConventions,
        &f.mnuOlderNames,
        nullptr,
        &f.OptionsMenuSetpath,
        nullptr,
        &f.OptionsMenuPOV,
        &f.OptionsMenuDisplayOrigin,
        &f.mnuCLinesRef,
        nullptr,
        &f.OptionsMenuAutoReduce,
        &f.OptionsMenuNoReduce,
        nullptr,
        &f.OptionsMenuFolderReminder,
        &f.OptionsMenuDeleteRegistrySettings,
        nullptr,
        &f.mnuErrorCapture}},
      {"&Help", {&f.mnuHelpContents, &f.mnuNotes, nullptr, &f.HelpMenuAbout}},
  };
}

}  // namespace quillon
