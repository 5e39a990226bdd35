/*
 * Fills and runs the problems panel, a static title over a report-style list view. Create builds
 * both windows, Show replaces the rows, and the parent passes its WM_NOTIFY messages to Notified,
 * which turns selections into calls of the callback. A row's lParam carries the index of its
 * finding, or -1 for the closing row that counts the omitted ones, and the callback hears that
 * value. While Show refills the list, a flag silences notifications, and one final call with -1
 * reports that nothing is chosen.
 */
#include "win32_viewer/problems_list.h"

#include <commctrl.h>

#include <algorithm>

#include "toolkit/path_text.h"
#include "toolkit/windows_support.h"

namespace quillon::win32_viewer {
namespace {

// These values are the list's column numbers and also index the header, width and heading arrays,
// so all must keep the same order.
enum Column { kCode, kFile, kLine, kMessage };

// The row travels in wParam and the column in iSubItem. The control copies the text, so the local
// wide string may go on return.
void SetText(HWND list, int row, int column, const std::string& text) {
  std::wstring wide = WideText(text);
  LVITEMW item = {};
  item.iSubItem = column;
  item.pszText = wide.data();
  SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void ProblemsList::Create(HWND parent, HFONT font, std::function<void(int)> chosen) {
  chosen_ = std::move(chosen);
  title_ =
      CreateWindowExW(0, L"STATIC", L"Problems", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE,
                      0, 0, 10, 10, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                              LVS_SHOWSELALWAYS,
                          0, 0, 10, 10, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(title_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
  // Show relies on this order: image 0 is the error icon, 1 the warning. The list view owns the
  // image list once it is set and destroys it with itself, as LVS_SHAREIMAGELISTS is not given.
  HIMAGELIST icons = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                      ILC_COLOR32 | ILC_MASK, 2, 0);
  ImageList_AddIcon(icons, LoadIconW(nullptr, IDI_ERROR));
  ImageList_AddIcon(icons, LoadIconW(nullptr, IDI_WARNING));
  SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
  const wchar_t* headers[] = {L"Code", L"File", L"Line", L"Message"};
  const int widths[] = {140, 90, 50, 400};
  for (int c = kCode; c <= kMessage; ++c) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = c == kLine ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = widths[c];
    column.pszText = const_cast<wchar_t*>(headers[c]);
    SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
}

void ProblemsList::Show(const ldraw::Diagnostics& diagnostics, size_t omitted) {
  // Deleting and inserting rows can raise notifications; until this is cleared Notified swallows
  // them, so no stale index reaches the callback.
  filling_ = true;
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  int row = 0;
  for (size_t i = 0; i < diagnostics.size(); ++i, ++row) {
    const ldraw::Diagnostic& d = diagnostics[i];
    std::wstring code = WideText(d.code);
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = code.data();
    item.iImage = d.severity == ldraw::Severity::Error ? 0 : 1;
    item.lParam = static_cast<LPARAM>(i);
    SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    SetText(list_, row, kFile, NameOf(PathOf(d.file).filename()));
    SetText(list_, row, kLine, d.line > 0 ? std::to_string(d.line) : std::string());
    SetText(list_, row, kMessage, d.message);
  }
  if (omitted > 0) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = const_cast<wchar_t*>(L"");
    item.iImage = -1;
    item.lParam = -1;
    SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    SetText(list_, row, kMessage, std::to_string(omitted) + " more not listed");
  }
  // As wide as the widest of their texts, the heading's included.
  const wchar_t* headings[] = {L"Code", L"File", L"Line"};
  for (int c : {kCode, kFile, kLine}) {
    SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
    const int content = static_cast<int>(SendMessageW(list_, LVM_GETCOLUMNWIDTH, c, 0));
    const int heading = static_cast<int>(
        SendMessageW(list_, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(headings[c])));
    // LVSCW_AUTOSIZE measures the rows alone, so short rows would cut off the heading. With
    // content 40 and heading 30 the column gets max(40, 46) = 46 pixels.
    SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, std::max(content, heading + 16));
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  const std::string title = diagnostics.empty()
                                ? "Problems"
                                : "Problems (" + std::to_string(diagnostics.size() + omitted) + ")";
  SetWindowTextW(title_, WideText(title).c_str());
  filling_ = false;
  if (chosen_) chosen_(-1);
}

int ProblemsList::Count() const {
  return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0));
}

// Changing the state makes the control send LVN_ITEMCHANGED, so the callback runs through
// Notified. A row already selected raises no such change, and an index outside the list is
// ignored.
void ProblemsList::Choose(int index) {
  if (index < 0 || index >= Count()) return;
  LVITEMW item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list_, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
  SendMessageW(list_, LVM_ENSUREVISIBLE, index, FALSE);
}

void ProblemsList::Place(int left, int top, int width, int height, int titleHeight) const {
  MoveWindow(title_, left + 4, top, width - 4, titleHeight, TRUE);
  MoveWindow(list_, left, top + titleHeight, width, height - titleHeight, TRUE);
}

void ProblemsList::SetVisible(bool visible) const {
  ShowWindow(title_, visible ? SW_SHOW : SW_HIDE);
  ShowWindow(list_, visible ? SW_SHOW : SW_HIDE);
}

void ProblemsList::SetFont(HFONT font) const {
  SendMessageW(title_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool ProblemsList::Notified(const NMHDR* header) const {
  if (header->hwndFrom != list_) return false;
  if (filling_ || !chosen_) return true;
  if (header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Moving from one row to another reports both the row losing the selection and the row gaining
    // it. Only the gain passes: selected now and not before.
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
        !(change->uOldState & LVIS_SELECTED))
      chosen_(static_cast<int>(change->lParam));
  } else if (header->code == LVN_ITEMACTIVATE) {
    // Enter or a double click chooses again the finding already chosen.
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = activate->iItem;
    // The item is -1 when the activation hit no row. The finding's index is read back from the row
    // itself.
    if (activate->iItem >= 0 &&
        SendMessageW(list_, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
      chosen_(static_cast<int>(item.lParam));
  }
  return true;
}

}  // namespace quillon::win32_viewer
