// What the tests of modal windows share: a dialog of this thread found by
// its caption, and an action run once from inside whichever message loop
// runs next (the modal window's own).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "win32/modal_window.h"
#include "win32/wide_text.h"

namespace quillon::win32::testing {

// A thread timer that runs `act` once, inside whichever message loop runs.
class OnceFromTheLoop {
 public:
  explicit OnceFromTheLoop(std::function<void()> act) {
    pending_ = std::move(act);
    id_ = SetTimer(nullptr, 0, 1, Fire);
  }
  ~OnceFromTheLoop() { KillTimer(nullptr, id_); }

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (pending_) std::exchange(pending_, nullptr)();
  }
  static inline std::function<void()> pending_;
  UINT_PTR id_;
};

// This thread's dialog of that caption: the other tests' processes show
// theirs on the same desktop.
inline HWND ShownDialog(const wchar_t* caption) {
  struct Search {
    const wchar_t* caption;
    HWND found = nullptr;
  } search{caption};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM param) -> BOOL {
        auto* search = reinterpret_cast<Search*>(param);
        wchar_t className[16]{};
        GetClassNameW(window, className, 16);
        if (std::wstring(className) == L"#32770" && Widen(WindowText(window)) == search->caption) {
          search->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace quillon::win32::testing
