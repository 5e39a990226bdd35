// The main window as a record: the input panel it is built on, and every
// other control and option mark the logic reads or writes. The handlers are
// free functions over this record, grouped by subsystem (naming/, preview/,
// shell/, ...); the window only shows and drives it. The shell, which knows
// every handler, wires its events (WireWindowEvents, shell/window_events.h)
// once it is built.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "controls/controls.h"
#include "controls/find_bar.h"
#include "generation/types/primitive_description.h"
#include "panel/panel.h"
#include "toolkit/platform_services.h"

namespace quillon {
class IniFile;
class EditTarget;
class PreviewWriter;
}  // namespace quillon

namespace quillon {

// The window's outer place and size in twips, as the settings keep them.
struct WindowPlace {
  int Left = 0, Top = 0, Width = 4700, Height = 3500;
};

struct Form1 : Panel {
  explicit Form1(PlatformServices& services);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  std::string Caption = "Quillon";

  // The window itself: outer place, the size of its frame and menu bar
  // (outer minus inner size, set by the window), and its minimised state.
  WindowPlace Window;
  int ChromeWidth = 0, ChromeHeight = 0;
  bool Minimised = false;
  // Set when the window should close (Exit, File > Exit); the window then
  // unloads, running Form_Unload.
  bool UnloadRequested = false;
  // A double-click on the window's free surface, not on a control.
  Handler DblClick;

  // Output, progress and commands.
  OutputBox RichTextBox;
  ProgressPanel Picture1;
  Button OkButton;
  Button SaveButton;
  Button ExitButton;
  Button RenderButton;
  ScrollBar Render_Vscroll;
  SaveDialog dlgCommon;  // the one save dialog, kept for the window's life
  // The file name the last run derived; after a save, the saved file's own
  // name.
  std::string PrimFileName;
  // The file the output text was last saved to, which File > Save writes
  // again; empty while the text (a new run's, a new document's) has none.
  std::string SavedPath;
  // The output text's revision when it was last saved, made by a run or
  // emptied: any other revision holds hand edits that are not saved.
  uint64_t CleanRevision = 0;
  // The older name the next run writes its file under; New from Name sets
  // it for the one run it starts.
  OlderName NextRunOlderName;
  FindBar FindBar1;  // under the output box while shown

  // Menu items, menu by menu (the constructor gives them their captions and
  // shortcuts, the shell their Click handlers; main_menu.h orders them).
  MenuItem FileMenuNew;
  MenuItem FileMenuNewFromName;
  MenuItem FileMenuSave;
  MenuItem FileMenuSaveAs;
  MenuItem FileMenuExit;
  MenuItem EditMenuCut;
  MenuItem EditMenuCopy;
  MenuItem EditMenuPaste;
  MenuItem EditMenuSelectAll;
  MenuItem EditMenuFind;
  MenuItem EditMenuReplace;
  MenuItem EditMenuGoToLine;
  MenuItem NotepadTempFile;
  MenuItem NotepadTempFile2;
  MenuItem OptionsMenuRender;
  MenuItem OptionMenuCalculator;
  MenuItem OptionsMenuSetpath;
  MenuItem mnuHelpContents;
  MenuItem mnuNotes;
  MenuItem HelpMenuAbout;

  // Option marks.
  MenuItem mnuWordWrap;
  MenuItem mnuColourLines;
  MenuItem mnuRLZ;
  MenuItem mnuOldStyleCyli;
  MenuItem OptionsMenuPOV;
  MenuItem OptionsMenuDisplayOrigin;
  MenuItem mnuCLinesRef;
  MenuItem OptionsMenuAutoReduce;
  MenuItem OptionsMenuNoReduce;
  MenuItem OptionsMenuFolderReminder;
  MenuItem OptionsMenuDeleteRegistrySettings;
  // Older library names: New from Name also reads the library's older names.
  MenuItem mnuOlderNames;

  // Notes frame with the development notes.
  Frame NotesFrame;
  TextBox NotesRichTextBox;

  // Settings frame: the working copy of the persisted settings, and the
  // paths of the preview files.
  Frame SettingsFrame;
  TextBox Author;
  TextBox CalculatorPath;
  TextBox TextEditorPath;
  TextBox RenderPath;
  TextBox TempFile1TextBox;
  TextBox TempFile2TextBox;

  // The settings file, open from Form_Load to the window's end. Made by the
  // shell, which knows the settings layer; the record only holds it.
  std::shared_ptr<IniFile> g_IniLDraw;
  // The settings as start-up took them, by key: the exit writes back only
  // what this window changed since, so that another window's changes stay.
  std::map<std::string, std::string> LoadedSettings;
  // A failed settings write has been shown in a box (once is enough).
  bool SettingsFailureShown = false;

  // Whether runs and option changes rewrite the preview files.
  bool PreviewFilesEnabled = false;
  // An edit of the output text whose preview write is still to come.
  bool PreviewWritePending = false;
  // Set by the window: where edits of the output text have their preview
  // files written in the background (without it they are written at once).
  std::shared_ptr<PreviewWriter> PreviewWrites;

  // Set by the window: the control that has the keyboard focus, for the Edit
  // commands (null when it holds no text), and how to open the modal windows.
  EditTarget* Focused = nullptr;
  Handler OpenOptionsDialog;
  Handler OpenHelpWindow;
  Handler OpenAboutBox;
};

// The last steps of start-up that initialise the generation state: Pi, the
// base caption, the decimal symbol, the comma mark (InitialisePanel), and the
// window of a new document.
void InitialiseGeneration(Form1& form);

// The state of a new document; also the whole of File > New.
void InitData(Form1& form);

}  // namespace quillon
