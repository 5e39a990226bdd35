/*
 * Builds the main window's controls group by group through one Maker, which hands out ids and
 * records controls with their designed places. The order of the calls is the Tab order, since a
 * control made later lies below its earlier siblings, so moving a line moves a stop. The Maker
 * writes places into the same MainControls that the Create functions fill with handles.
 * CreateOutputBox makes later output boxes in the style of the first.
 */
#include "win32/main_controls.h"

#include <commctrl.h>
#include <richedit.h>

#include "win32/control_factory.h"
#include "win32/find_bar_panel.h"
#include "win32/frame_window.h"
#include "win32/progress_panel.h"
#include "window/main_layout.h"

namespace quillon::win32 {
namespace {

// Room below a drop-down list's box for its open list, in twips.
constexpr int kListRoom = 3000;

// Keeps references to the scale and to the MainControls it fills, so both must outlive it.
class Maker {
 public:
  Maker(HWND window, const TwipsScale& scale, HFONT font, MainControls& c)
      : window_(window), scale_(scale), font_(font), c_(c) {}

  HWND Make(HWND parent, const wchar_t* cls, const char* text, DWORD style, const Place& at,
            DWORD exStyle = 0, int id = 0) {
    // An id of 0 asks for the next free number; a given id leaves the counter as it was.
    HWND control =
        CreateControl(parent, {cls, text, style, at, id ? id : next_++, exStyle}, scale_, font_);
    // The place is kept in twips as designed, so that a new DPI is worked out from the design and
    // not from rounded pixels.
    c_.Places.emplace_back(control, at);
    return control;
  }
  HWND Label(HWND parent, const char* caption, const Place& at) {
    // SS_NOTIFY: it takes the mouse, for its tool tip.
    return Make(parent, WC_STATICW, caption, SS_LEFT | SS_NOTIFY, at);
  }
  HWND List(const Place& at, bool editable = false) {
    // Windows takes a drop-down list's height to include its open list. A box 315 twips high is
    // made 3315, or 221 pixels at 96 DPI, and this taller place is the one recorded.
    const Place open{at.Left, at.Top, at.Width, at.Height + kListRoom};
    const DWORD kind = editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
    return Make(window_, WC_COMBOBOXW, "", kind | WS_VSCROLL | WS_TABSTOP, open);
  }
  HWND Box(HWND parent, const Place& at, DWORD style = 0) {
    return Make(parent, WC_EDITW, "", ES_AUTOHSCROLL | WS_TABSTOP | style, at, WS_EX_CLIENTEDGE);
  }
  HWND Bar(const Place& at) { return Make(window_, WC_SCROLLBARW, "", SBS_VERT, at); }
  HWND Button(const Place& at, DWORD style = BS_PUSHBUTTON, int id = 0) {
    return Make(window_, WC_BUTTONW, "", style | WS_TABSTOP, at, 0, id);
  }
  // A settings box: shows the working copy, edited only in the Options window.
  HWND SettingsBox(HWND frame, const Place& at) {
    HWND box = Box(frame, at, ES_READONLY);
    // Disabled, the box takes neither the mouse nor the focus, so Tab passes it by in spite of its
    // tab stop style.
    EnableWindow(box, FALSE);
    return box;
  }
  // For panels that Make doesn't create; drawing on the same counter keeps their ids apart from
  // the others.
  int NextId() { return next_++; }
  HWND Window() const { return window_; }
  const TwipsScale& Scale() const { return scale_; }
  HFONT Font() const { return font_; }

 private:
  HWND window_;
  const TwipsScale& scale_;
  HFONT font_;
  MainControls& c_;
  // Starts clear of IDOK, the id the OK button is given.
  int next_ = 100;
};

void CreateParameterInputs(MainControls& c, Maker& m) {
  HWND w = m.Window();
  c.Label4 = m.Label(w, captions::Label4, layout::Label4);
  c.ComboType = m.List(layout::ComboType);
  c.Label5 = m.Label(w, captions::Label5, layout::Label5);
  c.ComboDivisions = m.List(layout::ComboDivisions);
  // The read-only style does more than stop typing: MainWindow reads it from the control to choose
  // an edit target that refuses changes.
  c.Divisions_TextBox = m.Box(w, layout::Divisions_TextBox, ES_RIGHT | ES_READONLY);
  c.Divisions_VScroll = m.Bar(layout::Divisions_VScroll);
  c.Label6 = m.Label(w, captions::Label6, layout::Label6);
  c.ComboSegments = m.List(layout::ComboSegments);
  c.Segments_TextBox = m.Box(w, layout::Segments_TextBox, ES_RIGHT | ES_READONLY);
  c.Segments_VScroll = m.Bar(layout::Segments_VScroll);
  c.Label7 = m.Label(w, captions::Label7, layout::Label7);
  c.ComboTorusType = m.List(layout::ComboTorusType);
  c.SizeLabel = m.Label(w, "", layout::SizeLabel);
  c.Size_TextBox = m.Box(w, layout::Size_TextBox, ES_RIGHT);
  c.Size_VScroll = m.Bar(layout::Size_VScroll);
  // The one list that also takes typed text; it is bound by EditableListBinding to match.
  c.ComboWinding = m.List(layout::ComboWinding, true);
  c.Label2 = m.Label(w, "", layout::Label2);
  c.TorusMajorRadius_TextBox = m.Box(w, layout::TorusMajorRadius_TextBox, ES_RIGHT);
  c.TorusMajorRadius_VScroll = m.Bar(layout::TorusMajorRadius_VScroll);
  c.TorusTubeRadius_TextBox = m.Box(w, layout::TorusTubeRadius_TextBox, ES_RIGHT);
  c.TorusTubeRadius_VScroll = m.Bar(layout::TorusTubeRadius_VScroll);
}

void CreateCommands(MainControls& c, Maker& m) {
  c.RenderButton = m.Button(layout::RenderButton);
  c.Render_Vscroll = m.Bar(layout::Render_Vscroll);
  c.OkButton = m.Button(layout::OkButton, BS_DEFPUSHBUTTON, kOkButtonId);
  c.SaveButton = m.Button(layout::SaveButton);
  c.ExitButton = m.Button(layout::ExitButton);
}

// ES_WANTRETURN gives Enter to the text instead of the OK button. ES_NOHIDESEL keeps the selection
// visible while the focus is elsewhere, such as in the find bar.
constexpr DWORD kOutputBoxStyle = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                  ES_NOHIDESEL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
// Its place comes from its model.
constexpr Place kOutputBoxPlace{0, 1890, 4440, 1530};

void CreateOutput(MainControls& c, Maker& m) {
  c.RichTextBox =
      m.Make(m.Window(), MSFTEDIT_CLASS, "", kOutputBoxStyle, kOutputBoxPlace, WS_EX_CLIENTEDGE);
  // This drops the entry Make has just added, so nothing may be made between the two statements.
  c.Places.pop_back();  // it is renewed for each new text, and placed by its model
  c.FindBar = CreateFindBarPanel(m.Window(), m.NextId(), m.Scale(), m.Font());
  c.Picture1 = CreateProgressPanel(m.Window(), m.NextId());
  // The panel is created without a place, so placing and recording, which Make does for others,
  // are done by hand.
  PlaceControl(c.Picture1, layout::Picture1, m.Scale());
  c.Places.emplace_back(c.Picture1, layout::Picture1);
}

void CreateNotesFrame(MainControls& c, Maker& m) {
  c.NotesFrame = CreateFrameWindow(m.Window(), layout::NotesFrame, m.NextId(), m.Scale(), m.Font());
  // A frame isn't created through Make either, so it is recorded here; otherwise it would be left
  // out at a change of DPI.
  c.Places.emplace_back(c.NotesFrame, layout::NotesFrame);
  // Its lines wrap at its edge.
  c.NotesRichTextBox =
      m.Make(c.NotesFrame, WC_EDITW, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
             layout::NotesRichTextBox, WS_EX_CLIENTEDGE);
}

void CreateSettingsFrame(MainControls& c, Maker& m) {
  // The controls below are children of the frame, so their places count from its corner and not
  // from the window's.
  HWND f = c.SettingsFrame =
      CreateFrameWindow(m.Window(), layout::SettingsFrame, m.NextId(), m.Scale(), m.Font());
  c.Places.emplace_back(f, layout::SettingsFrame);
  c.Label1 = m.Label(f, captions::Label1, layout::Label1);
  EnableWindow(c.Label1, FALSE);
  c.Author = m.SettingsBox(f, layout::Author);
  c.CalculatorPath = m.SettingsBox(f, layout::CalculatorPath);
  c.TextEditorPath = m.SettingsBox(f, layout::TextEditorPath);
  c.RenderPath = m.SettingsBox(f, layout::RenderPath);
  c.Label3 = m.Label(f, captions::Label3, layout::Label3);
  EnableWindow(c.Label3, FALSE);
  c.DecimalSymbol = m.SettingsBox(f, layout::DecimalSymbol);
  c.TempFile1TextBox = m.SettingsBox(f, layout::TempFile1TextBox);
  c.TempFile2TextBox = m.SettingsBox(f, layout::TempFile2TextBox);
  // Hiding the frame hides the controls in it. Its binding shows it when the model becomes
  // visible.
  ShowWindow(f, SW_HIDE);
}

}  // namespace

// The id comes from the caller, so that a renewed box answers under the id of the one it replaces.
// Like the first box, it has no entry in the places.
HWND CreateOutputBox(HWND window, const TwipsScale& scale, int id) {
  HWND box =
      CreateControl(window,
                    {MSFTEDIT_CLASS, "", kOutputBoxStyle, kOutputBoxPlace, id, WS_EX_CLIENTEDGE},
                    scale, nullptr);
  ShowWindow(box, SW_HIDE);
  return box;
}

MainControls CreateMainControls(HWND window, const TwipsScale& scale, HFONT font) {
  MainControls c;
  // The Maker fills this local through a reference, and its work is done before the struct is
  // returned.
  Maker maker(window, scale, font, c);
  CreateParameterInputs(c, maker);
  CreateCommands(c, maker);
  CreateOutput(c, maker);
  CreateNotesFrame(c, maker);
  CreateSettingsFrame(c, maker);
  return c;
}

}  // namespace quillon::win32
