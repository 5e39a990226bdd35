// A dialog template built in memory (DLGTEMPLATE and its items), for the
// small modal boxes the window makes without a resource file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quillon::win32 {

class DialogTemplate {
 public:
  // The box: its caption and size in dialog units, in the message font.
  DialogTemplate(const std::wstring& caption, short width, short height);
  // One control: a predefined class (0x0080 button, 0x0081 edit, 0x0082
  // static), its text, id, style and place in dialog units.
  void Add(WORD classAtom, const std::wstring& text, WORD id, DWORD style, short x, short y,
           short width, short height);
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void Align();
  void Word(WORD value);
  void Text(const std::wstring& text);
  std::vector<WORD> bytes_;
  size_t countAt_;
};

}  // namespace quillon::win32
