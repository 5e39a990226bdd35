/*
 * Builds a small dialog in memory, runs it modally and returns what was typed. AskForText keeps
 * the Question on its own stack and hands its address to QuestionProc, which fills it in on OK;
 * this holds because the call doesn't return before the box has closed.
 */
#include "win32/text_question.h"

#include "win32/dialog_template.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082;
constexpr WORD kAnswerBox = 100;

struct Question {
  std::wstring answer;
};

INT_PTR CALLBACK QuestionProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null for messages that come before WM_INITDIALOG has stored the pointer, so only the OK
  // branch, which runs later, may use it.
  auto* question = reinterpret_cast<Question*>(GetWindowLongPtrW(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(box, DWLP_USER, lParam);
      return TRUE;  // the focus goes to the first control that takes it: the text box
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        HWND edit = GetDlgItem(box, kAnswerBox);
        // One unit more for the NUL that GetWindowTextW writes; the count it returns leaves that
        // out, so "abc" takes 4 units and is cut back to 3.
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(
            static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        question->answer = text;
        EndDialog(box, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(box, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

std::optional<std::string> AskForText(HWND owner, std::string_view text,
                                      const std::wstring& title) {
  DialogTemplate box(title, 240, 90);
  box.Add(kStatic, Widen(text), 0xFFFF, SS_LEFT, 7, 7, 226, 36);
  box.Add(kEdit, L"", kAnswerBox, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 47, 226, 14);
  box.Add(kButton, L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 68, 50, 15);
  box.Add(kButton, L"Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 183, 68, 50, 15);
  Question question;
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.Get(), owner,
                                                 QuestionProc, reinterpret_cast<LPARAM>(&question));
  // A box that couldn't be made also ends here. OK on an empty box is an answer: an empty string,
  // not nullopt.
  if (result != IDOK) return std::nullopt;
  return Narrow(question.answer);
}

}  // namespace quillon::win32
