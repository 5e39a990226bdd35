// The output text into and out of a RichEdit control: streamed in as RTF,
// each line in its line type's colour when coloured, and read back with its
// line ends as CR LF.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quillon::win32 {

// `text` (UTF-8, lines ended by CR LF) as RTF in `points` sized `font`,
// each line of a type in its colour when `coloured`.
std::string OutputRtf(std::string_view text, bool coloured, const wchar_t* font, int points);

// Replaces the control's whole text with `rtf`.
void StreamRtfIn(HWND control, const std::string& rtf);

// The control's whole text, UTF-8, lines ended by CR LF.
std::string RichText(HWND control);

// Colours the lines that hold the bytes `from` to `to` of `text` (the
// control's text in UTF-8) by their types; the selection moves (the caller
// shows its own again).
void ColourLines(HWND control, std::string_view text, size_t from, size_t to, bool coloured);

}  // namespace quillon::win32
