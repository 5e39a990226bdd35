// Watches the file where this window's viewer writes the line its chosen
// finding is about, and selects that line in the output box when it comes
// (Go to Line's selection). Polled on a timer of the window's: the file is
// replaced by a rename, and a poll of its stamp costs next to nothing.
#pragma once

#include <windows.h>

#include <string>
#include <tuple>

#include "win32/dispatcher.h"
#include "window/form1.h"

namespace quillon::win32 {

// The timer of the window the watch polls on.
inline constexpr UINT_PTR kChosenLineTimer = 0x5158;

class ChosenLineWatch {
 public:
  ChosenLineWatch(Dispatcher& dispatcher, Form1& form, HWND window);
  ~ChosenLineWatch();
  ChosenLineWatch(const ChosenLineWatch&) = delete;
  ChosenLineWatch& operator=(const ChosenLineWatch&) = delete;

  // A tick of the timer: a new choice selects its line.
  void Poll();

 private:
  Dispatcher& dispatcher_;
  Form1& form_;
  HWND window_;
  std::string path_;
  std::tuple<bool, unsigned long long, long long> stamp_;
};

}  // namespace quillon::win32
