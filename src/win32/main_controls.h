// The controls of the main window, created at their designed places in tab
// order, each with its own id for its notifications.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "win32/twips.h"

namespace quillon::win32 {

struct MainControls {
  HWND Label4 = nullptr, ComboType = nullptr;
  HWND Label5 = nullptr, ComboDivisions = nullptr, Divisions_TextBox = nullptr,
       Divisions_VScroll = nullptr;
  HWND Label6 = nullptr, ComboSegments = nullptr, Segments_TextBox = nullptr,
       Segments_VScroll = nullptr;
  HWND Label7 = nullptr, ComboTorusType = nullptr;
  HWND SizeLabel = nullptr, Size_TextBox = nullptr, Size_VScroll = nullptr;
  HWND ComboWinding = nullptr, Label2 = nullptr;
  HWND TorusMajorRadius_TextBox = nullptr, TorusMajorRadius_VScroll = nullptr;
  HWND TorusTubeRadius_TextBox = nullptr, TorusTubeRadius_VScroll = nullptr;

  HWND RenderButton = nullptr, Render_Vscroll = nullptr;
  HWND OkButton = nullptr, SaveButton = nullptr, ExitButton = nullptr;

  HWND RichTextBox = nullptr;
  HWND FindBar = nullptr;  // under the output box while shown
  HWND Picture1 = nullptr;

  HWND NotesFrame = nullptr, NotesRichTextBox = nullptr;

  HWND SettingsFrame = nullptr, Label1 = nullptr, Author = nullptr, CalculatorPath = nullptr;
  HWND TextEditorPath = nullptr, RenderPath = nullptr, Label3 = nullptr, DecimalSymbol = nullptr;
  HWND TempFile1TextBox = nullptr, TempFile2TextBox = nullptr;

  // Every control with a designed place, for a change of DPI.
  std::vector<std::pair<HWND, Place>> Places;
};

// Creates every control on `window` in `font` (the output box in its own),
// placed by the layout at `scale`. Throws RunTimeError when the system
// refuses one.
MainControls CreateMainControls(HWND window, const TwipsScale& scale, HFONT font);

// A new, empty output box on `window` with the id `id` (hidden until shown).
HWND CreateOutputBox(HWND window, const TwipsScale& scale, int id);

// The id of the OK button, which Enter presses where no control takes it.
inline constexpr int kOkButtonId = IDOK;

}  // namespace quillon::win32
