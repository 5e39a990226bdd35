#include "win32/rich_text.h"

#include <richedit.h>

#include "win32/line_colours.h"
#include "win32/text_positions.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

// RTF's own characters escaped, and every other one beyond ASCII as \uN?.
void AppendEscaped(std::string& out, std::string_view line) {
  bool plain = true;
  for (char c : line)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\\' || c == '{' || c == '}') plain = false;
  if (plain) {
    out += line;
    return;
  }
  for (wchar_t c : Widen(line)) {
    if (c == L'\\' || c == L'{' || c == L'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<short>(c)) + "?";
    }
  }
}

void AppendHeader(std::string& out, const wchar_t* font, int points) {
  out += "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern ";
  out += Narrow(font);
  out += ";}}{\\colortbl;";
  for (int type = 0; type <= 5; ++type) {
    const COLORREF c = LineTypeColour(type);
    out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) +
           "\\blue" + std::to_string(GetBValue(c)) + ";";
  }
  out += "}\\f0\\fs" + std::to_string(points * 2) + "\\cf0 ";
}

struct Stream {
  const std::string* bytes;
  size_t at = 0;
};

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG room, LONG* given) {
  auto* stream = reinterpret_cast<Stream*>(cookie);
  const size_t left = stream->bytes->size() - stream->at;
  const size_t n = left < static_cast<size_t>(room) ? left : static_cast<size_t>(room);
  stream->bytes->copy(reinterpret_cast<char*>(buffer), n, stream->at);
  stream->at += n;
  *given = static_cast<LONG>(n);
  return 0;
}

// Whether the whole selection is in the colour `format` gives.
bool InColour(HWND control, const CHARFORMAT2W& format) {
  CHARFORMAT2W now{};
  now.cbSize = sizeof now;
  SendMessageW(control, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&now));
  if (!(now.dwMask & CFM_COLOR)) return false;  // of more than one colour
  const bool autoNow = (now.dwEffects & CFE_AUTOCOLOR) != 0;
  const bool autoWanted = (format.dwEffects & CFE_AUTOCOLOR) != 0;
  return autoNow == autoWanted && (autoNow || now.crTextColor == format.crTextColor);
}

}  // namespace

std::string OutputRtf(std::string_view text, bool coloured, const wchar_t* font, int points) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 256);
  AppendHeader(out, font, points);
  int shown = 0;  // the colour in force: 0 is the text's own
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const int colour = coloured && LineType(line) >= 0 ? LineType(line) + 1 : 0;
    if (colour != shown && !line.empty()) {
      out += "\\cf" + std::to_string(colour) + " ";
      shown = colour;
    }
    AppendEscaped(out, line);
    if (last) break;
    out += "\\par\n";
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  // The control takes a last \par for the end mark it always has: a text
  // that ends with a line end needs one more.
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) out += "\\par\n";
  out += "}";
  return out;
}

void StreamRtfIn(HWND control, const std::string& rtf) {
  Stream stream{&rtf};
  EDITSTREAM edit{reinterpret_cast<DWORD_PTR>(&stream), 0, ReadStream};
  SendMessageW(control, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&edit));
}

std::string RichText(HWND control) {
  GETTEXTLENGTHEX length{GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, 1200};
  const LRESULT units =
      SendMessageW(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
  if (units <= 0) return {};
  std::wstring text(static_cast<size_t>(units) + 1, L'\0');
  GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_USECRLF, 1200, nullptr,
                nullptr};
  const LRESULT got = SendMessageW(control, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return Narrow(text);
}

void ColourLines(HWND control, std::string_view text, size_t from, size_t to, bool coloured) {
  // From the start of the line that holds `from` to the end of the one that
  // holds `to`.
  size_t start = text.find_last_of("\r\n", from == 0 ? 0 : from - 1);
  start = from == 0 || start == std::string_view::npos ? 0 : start + 1;
  long position = ControlPosition(text, start, LineEnds::One);
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const long length = ControlPosition(line, line.size(), LineEnds::One);
    const int type = LineType(line);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    if (coloured && type >= 0)
      format.crTextColor = LineTypeColour(type);
    else
      format.dwEffects = CFE_AUTOCOLOR;
    CHARRANGE range{position, position + length};
    SendMessageW(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    // A line already in its colour is left alone: a change of format would
    // be a step of its own for Undo, before the typing it follows.
    if (length > 0 && !InColour(control, format))
      SendMessageW(control, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    if (end >= to || end == text.size()) return;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    position += length + 1;
  }
}

}  // namespace quillon::win32
