// Where every control of the main window sits, in twips (left, top, width,
// height), and the captions of the labels the logic never changes; both
// windows (Qt and Win32) place their controls by it.
#pragma once

namespace quillon {

struct Place {
  int Left, Top, Width, Height;
};

namespace layout {

inline constexpr Place Label4{120, 80, 735, 315};
// As wide as the room before the divisions list allows.
inline constexpr Place ComboType{45, 360, 1140, 315};
inline constexpr Place Label5{1200, 75, 855, 315};
inline constexpr Place ComboDivisions{1200, 360, 855, 315};
inline constexpr Place Divisions_TextBox{1200, 720, 600, 315};
inline constexpr Place Divisions_VScroll{1800, 720, 220, 315};
inline constexpr Place Label6{2160, 75, 855, 315};
inline constexpr Place ComboSegments{2160, 360, 855, 315};
inline constexpr Place Segments_TextBox{2160, 720, 600, 315};
inline constexpr Place Segments_VScroll{2760, 720, 220, 315};
inline constexpr Place Label7{3120, 75, 1335, 315};
inline constexpr Place ComboTorusType{3120, 360, 1335, 315};
inline constexpr Place SizeLabel{45, 800, 1095, 315};
inline constexpr Place Size_TextBox{40, 1080, 780, 315};
inline constexpr Place Size_VScroll{850, 1080, 255, 315};
inline constexpr Place ComboWinding{1440, 1080, 1335, 315};
inline constexpr Place Label2{3285, 800, 1095, 315};
inline constexpr Place TorusMajorRadius_TextBox{3120, 1080, 400, 315};
inline constexpr Place TorusMajorRadius_VScroll{3525, 1080, 200, 315};
inline constexpr Place TorusTubeRadius_TextBox{3855, 1080, 400, 315};
inline constexpr Place TorusTubeRadius_VScroll{4245, 1080, 200, 315};
inline constexpr Place RenderButton{120, 1500, 840, 340};
inline constexpr Place Render_Vscroll{1020, 1500, 255, 340};
inline constexpr Place OkButton{1440, 1500, 885, 340};
inline constexpr Place SaveButton{2400, 1500, 1095, 340};
inline constexpr Place ExitButton{3600, 1500, 885, 340};
inline constexpr Place Picture1{60, 2040, 4320, 550};
// The frames' places come from their models; their sizes are fixed.
inline constexpr Place NotesFrame{0, 3465, 4530, 2595};
inline constexpr Place NotesRichTextBox{105, 210, 4320, 2280};
inline constexpr Place SettingsFrame{4725, 0, 3855, 3525};
inline constexpr Place Label1{105, 240, 3615, 735};
inline constexpr Place Author{120, 720, 3600, 330};
inline constexpr Place CalculatorPath{120, 1080, 3615, 330};
inline constexpr Place TextEditorPath{120, 1440, 3615, 330};
inline constexpr Place RenderPath{120, 1800, 3615, 330};
inline constexpr Place Label3{120, 2160, 855, 345};
inline constexpr Place DecimalSymbol{1080, 2160, 495, 350};
inline constexpr Place TempFile1TextBox{105, 2625, 3585, 330};
inline constexpr Place TempFile2TextBox{105, 3045, 3585, 330};

}  // namespace layout

namespace captions {

inline constexpr const char* Label4 = "&Type";
inline constexpr const char* Label5 = "&Divisions";
inline constexpr const char* Label6 = "Se&gments";
inline constexpr const char* Label7 = "Torus T&ype";
inline constexpr const char* Label1 =
    "Go to the File menu Options -> Set_Options window to change these settings.";
inline constexpr const char* Label3 = "Decimal";
inline constexpr const char* Label3ToolTip =
    "Enter the character you use for a decimal in the box.";

}  // namespace captions

}  // namespace quillon
