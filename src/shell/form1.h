// The main window as a record: the generation state, every control and
// option mark the logic reads or writes, and the platform services. The
// handlers are free functions over this record, grouped by subsystem
// (generation/, panel/, naming/, ...); the window and the command-line
// generator only show and drive it.
#pragma once

#include "generation/generator_state.h"
#include "toolkit/controls.h"
#include "toolkit/platform_services.h"

namespace quillon {

struct Form1 {
  explicit Form1(PlatformServices& services);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  PlatformServices& Services;
  GeneratorState State;
  std::string Caption = "Quillon";

  // Type and torus inputs.
  DropDownList ComboType;
  EditableCombo ComboWinding;
  DropDownList ComboTorusType;
  Label Label2;
  TextBox TorusMajorRadius_TextBox;
  ScrollBar TorusMajorRadius_VScroll;
  TextBox TorusTubeRadius_TextBox;
  ScrollBar TorusTubeRadius_VScroll;

  // Divisions, segments and size.
  DropDownList ComboDivisions;
  ScrollBar Divisions_VScroll;
  TextBox Divisions_TextBox;
  DropDownList ComboSegments;
  ScrollBar Segments_VScroll;
  TextBox Segments_TextBox;
  Label SizeLabel;
  TextBox Size_TextBox;
  ScrollBar Size_VScroll;

  // Output, progress and commands.
  OutputBox RichTextBox;
  ProgressPanel Picture1;
  Button SaveButton;
  Button RenderButton;
  ScrollBar Render_Vscroll;
  std::string SaveDialogFileName;  // the file name the save dialog proposes

  // Menu items that the logic enables or disables.
  MenuItem FileMenuSaveAs;
  MenuItem OptionsMenuRender;
  MenuItem EditMenuSelectAll;
  MenuItem NotepadTempFile;
  MenuItem NotepadTempFile2;

  // Option marks.
  MenuItem mnuRLZ;
  MenuItem mnuErrorCapture;
  MenuItem mnuOldStyleCyli;
  MenuItem OptionsMenuPOV;
  MenuItem OptionsMenuDisplayOrigin;
  MenuItem mnuCLinesRef;
  MenuItem OptionsMenuAutoReduce;
  MenuItem OptionsMenuNoReduce;

  // Settings frame: the working copy of the persisted settings.
  TextBox Author;
  TextBox DecimalSymbol;
  TextBox CalculatorPath;
  TextBox TextEditorPath;
  TextBox RenderPath;

  // Whether runs and option changes rewrite the preview files.
  bool PreviewFilesEnabled = false;

 private:
  void WireEvents();
};

// The last steps of start-up that initialise the generation state: Pi, the
// base caption, the decimal symbol, the comma mark, then InitData.
void InitialiseGeneration(Form1& form);

// The state of a new document; also the whole of File > New.
void InitData(Form1& form);

}  // namespace quillon
