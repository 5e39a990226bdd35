// Stand-ins for the Options, help and about windows until they are built:
// each says what it will be. Deleted when the windows themselves arrive.
#include "win32/secondary_windows.h"

namespace quillon::win32 {

void RunOptionsDialog(Form1&, HWND owner) {
  MessageBoxW(owner, L"The Options window is not built yet.", L"Quillon", MB_OK);
}

void RunHelpWindow(Form1&, HWND owner) {
  MessageBoxW(owner, L"The help window is not built yet.", L"Quillon", MB_OK);
}

void RunAboutBox(Form1&, HWND owner) {
  MessageBoxW(owner, L"The about box is not built yet.", L"Quillon", MB_OK);
}

}  // namespace quillon::win32
