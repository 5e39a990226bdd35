#include "window/form1.h"

#include "panel/panel_start.h"

namespace quillon {
namespace {

void Set(MenuItem& item, const char* caption, const char* shortcut = "", bool checked = false) {
  item.Caption = caption;
  item.Shortcut = shortcut;
  item.Checked = checked;
}

// Gives every menu item its caption, shortcut and designed check mark.
void SetUpMainMenu(Form1& f) {
  Set(f.FileMenuNew, "&New", "Ctrl+N");
  Set(f.FileMenuNewFromName, "New from &Name...");
  Set(f.FileMenuSave, "&Save", "Ctrl+S");
  Set(f.FileMenuSaveAs, "Save &As...", "Ctrl+Shift+S");
  Set(f.FileMenuExit, "E&xit");
  Set(f.EditMenuCut, "C&ut", "Ctrl+X");
  Set(f.EditMenuCopy, "&Copy", "Ctrl+C");
  Set(f.EditMenuPaste, "&Paste", "Ctrl+V");
  Set(f.EditMenuSelectAll, "Select &All", "Ctrl+A");
  Set(f.EditMenuFind, "&Find...", "Ctrl+F");
  Set(f.EditMenuReplace, "&Replace...", "Ctrl+H");
  Set(f.EditMenuGoToLine, "&Go to Line...", "Ctrl+G");
  Set(f.NotepadTempFile, "Open Temp file &1 in Text Editor", "Ctrl+F1");
  Set(f.NotepadTempFile2, "Open Temp file &2 in Text Editor", "Ctrl+F2");
  Set(f.OptionsMenuRender, "&Render", "Ctrl+R");
  Set(f.OptionMenuCalculator, "&Calculator");
  Set(f.mnuWordWrap, "&Word Wrap", "Ctrl+W");
  Set(f.mnuColourLines, "Colour &Output Lines", "", true);
  Set(f.mnuOldStyleCyli, "Or&iginal style cyli and cones", "", true);
  Set(f.mnuRLZ, "Remove Leading &Zeros");
  Set(f.mnuLibraryConventions, "Current Li&brary Conventions");
  Set(f.mnuOlderNames, "Older library &names");
  Set(f.OptionsMenuSetpath, "&Set Options...");
  Set(f.OptionsMenuPOV, "&POV Enhanced (Torus)", "Ctrl+P");
  Set(f.OptionsMenuDisplayOrigin, "&Display Origin in Renderer", "Ctrl+O");
  Set(f.mnuCLinesRef, "Display C-&Lines Ref. in Renderer");
  Set(f.OptionsMenuAutoReduce, "&Automatically Reduce Filenames");
  Set(f.OptionsMenuNoReduce, "&Do Not Reduce Filenames");
  Set(f.OptionsMenuFolderReminder, "&Folder Reminder", "", true);
  Set(f.OptionsMenuDeleteRegistrySettings, "&Delete Registry Settings at Exit");
  Set(f.mnuErrorCapture, "Capture &errors and continue", "", true);
  Set(f.mnuHelpContents, "&Contents");
  Set(f.mnuNotes, "&Development notes...");
  Set(f.HelpMenuAbout, "&About");
}

}  // namespace

Form1::Form1(PlatformServices& services)
    : Panel(services),
      Render_Vscroll(1, 20, 4),
      NotesFrame{"Notes", "", true, 0, 3465},
      SettingsFrame{"Settings", "Double click to hide this frame", false, 4725, 0},
      TempFile1TextBox("TempFile1TextBox"),
      TempFile2TextBox("TempFile2TextBox") {
  WirePanelEvents(*this);
  SetUpMainMenu(*this);
  OkButton.Caption = "&OK";
  SaveButton.Caption = "&Save As...";
  ExitButton.Caption = "E&xit";
  RenderButton.Caption = "&Render";
  RenderButton.ToolTipText = "Use Scroll bars to change Zoom level";
  NotesRichTextBox.ToolTipText = "Click to Hide";
  Author.SetText("Quillon");
}

Form1::~Form1() = default;

}  // namespace quillon
