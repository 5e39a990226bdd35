/*
 * Puts the logic's requests to the user and the system. The boxes and the save dialog first try a
 * scripted hook and only without one open a modal window, whose parent BoxParent picks. Idle tasks
 * take a longer way: RunWhenIdle posts a task to the owner window, whose procedure must hand its
 * messages to HandleMessage, and that passes the task to the dispatcher. A task the dispatcher
 * refuses joins waiting_, and a timer has RunWaiting try again until the queue is empty. SetOwner
 * must come first, or tasks run at once and boxes have no parent.
 */
#include "win32/win32_services.h"

#include <commctrl.h>

#include <cstring>
#include <memory>

#include "toolkit/run_time_error.h"
#include "win32/dispatcher.h"
#include "win32/save_file_dialog.h"
#include "win32/text_question.h"
#include "win32/twips.h"
#include "win32/wide_text.h"

namespace quillon::win32 {
namespace {

constexpr const wchar_t* kProgramTitle = L"Quillon";
// The id HandleMessage knows the timer by; another timer of the owner window with this id would be
// taken for it.
constexpr UINT_PTR kRetryTimer = 0x5157;
constexpr UINT kRetryMs = 50;

// The clipboard's text ends lines with CR LF, as the logic's texts do; a
// lone LF pasted from elsewhere becomes CR LF too.
std::string WithCrLf(const std::string& lines) {
  std::string out;
  out.reserve(lines.size() + lines.size() / 32);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Looks back in the input, not the output, so that a pair already there is not doubled:
    // "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (lines[i] == '\n' && (i == 0 || lines[i - 1] != '\r')) out += '\r';
    out += lines[i];
  }
  return out;
}

// Save, Discard and Cancel as a task dialog's own buttons.
int AskWithTaskDialog(HWND parent, const std::wstring& text, const std::wstring& title) {
  // The buttons' ids are the answers themselves, so the id pressed can be returned as it is.
  const TASKDIALOG_BUTTON buttons[] = {{kAnswerYes, L"&Save"}, {kAnswerNo, L"&Discard"}};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = parent;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
  config.pszWindowTitle = title.c_str();
  config.pszMainIcon = TD_WARNING_ICON;
  config.pszContent = text.c_str();
  config.cButtons = 2;
  config.pButtons = buttons;
  config.nDefaultButton = kAnswerYes;
  int pressed = 0;
  // The caller takes a negative result for "no task dialog" and falls back to a message box, so no
  // answer may be negative.
  if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) return -1;
  return pressed == kAnswerYes || pressed == kAnswerNo ? pressed : kAnswerCancel;
}

}  // namespace

std::wstring BoxTitle(std::string_view title) {
  return title.empty() ? std::wstring(kProgramTitle) : Widen(title);
}

void Win32Services::SetOwner(HWND owner, Dispatcher* dispatcher) {
  owner_ = owner;
  dispatcher_ = dispatcher;
  // The waiting tasks are dropped without being run: no window is left for their timer.
  if (!owner) waiting_.clear();
}

HWND Win32Services::BoxParent() const {
  // A modal window open over the owner (Options, a box) owns the next box.
  if (!owner_) return nullptr;
  HWND active = GetActiveWindow();
  // GetActiveWindow sees only this thread's windows, and only the owner itself or a window it owns
  // directly is accepted.
  if (active && (active == owner_ || GetWindow(active, GW_OWNER) == owner_)) return active;
  return owner_;
}

void Win32Services::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
  if (hooks_.message) {
    hooks_.message(std::string(text), std::string(title));
    return;
  }
  const UINT style = MB_OK | (icon == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : 0);
  MessageBoxW(BoxParent(), Widen(text).c_str(), BoxTitle(title).c_str(), style);
}

int Win32Services::AskYesNo(std::string_view text, std::string_view title) {
  if (hooks_.question) return hooks_.question(std::string(text), std::string(title));
  const int answer = MessageBoxW(BoxParent(), Widen(text).c_str(), BoxTitle(title).c_str(),
                                 MB_YESNO | MB_DEFBUTTON1);
  // A box that could not be shown returns 0, which counts as No.
  return answer == IDYES ? kAnswerYes : kAnswerNo;
}

std::optional<std::string> Win32Services::AskText(std::string_view text, std::string_view title) {
  if (hooks_.textQuestion) return hooks_.textQuestion(std::string(text), std::string(title));
  return AskForText(BoxParent(), text, BoxTitle(title));
}

int Win32Services::AskSaveDiscardCancel(std::string_view text, std::string_view title) {
  if (hooks_.question) return hooks_.question(std::string(text), std::string(title));
  const std::wstring wideText = Widen(text), wideTitle = BoxTitle(title);
  const int answer = AskWithTaskDialog(BoxParent(), wideText, wideTitle);
  if (answer >= 0) return answer;
  // Without task dialogs: Yes saves, No discards.
  switch (MessageBoxW(BoxParent(), wideText.c_str(), wideTitle.c_str(),
                      MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return kAnswerYes;
    case IDNO: return kAnswerNo;
    default: return kAnswerCancel;
  }
}

bool Win32Services::ShowSaveDialog(SaveDialog& dialog) {
  if (hooks_.saveDialog) {
    const std::optional<std::string> path = hooks_.saveDialog(dialog);
    // The name is written only when a path was given; a cancelled dialog keeps the one it had.
    if (path) dialog.FileName = *path;
    return path.has_value();
  }
  return ShowWin32SaveDialog(BoxParent(), dialog);
}

void Win32Services::ClearClipboard() {
  // While another program holds the clipboard it is left as it is, silently; SetClipboardText
  // throws in that case.
  if (!OpenClipboard(owner_)) return;
  EmptyClipboard();
  CloseClipboard();
}

void Win32Services::SetClipboardText(std::string_view text) {
  const std::wstring wide = Widen(text);
  // The format needs the closing null, so it is counted: "ab" takes 6 bytes.
  const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) throw RunTimeError("Out of memory");
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner_)) {
    GlobalFree(memory);
    throw RunTimeError("Can't open the clipboard");
  }
  EmptyClipboard();
  // Once the clipboard accepts the memory the system owns it; it is freed here only when refused.
  if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}

std::string Win32Services::ClipboardText() {
  const char* none = "Can't paste: there is no text on the clipboard";
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner_))
    throw RunTimeError(none);
  std::string text;
  bool found = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Narrow(wide);
      found = true;
      GlobalUnlock(data);
    }
  }
  // Closed before the throw below, or other programs could not open the clipboard.
  CloseClipboard();
  if (!found) throw RunTimeError(none);
  return WithCrLf(text);
}

ScreenSize Win32Services::Screen() {
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return {};
  // At 96 DPI a work area 1920 pixels wide gives 28800 twips.
  const TwipsScale scale = ScaleOf(owner_);
  return {scale.ToTwips(work.right - work.left), scale.ToTwips(work.bottom - work.top)};
}

void Win32Services::RunWhenIdle(std::function<void()> task) {
  if (!owner_ || !dispatcher_) return task();
  // A message carries only a pointer, so the task moves to the heap and belongs to the message:
  // HandleMessage deletes it. If posting fails, it is run and deleted here.
  auto* posted = new std::function<void()>(std::move(task));
  if (!PostMessageW(owner_, kRunWhenIdleMessage, 0, reinterpret_cast<LPARAM>(posted))) {
    std::unique_ptr<std::function<void()>> lost(posted);
    (*lost)();
  }
}

bool Win32Services::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunWhenIdleMessage) {
    // Owned from the first line on, so the task is freed on each way out, also when it is dropped
    // because the dispatcher is gone.
    std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(lParam));
    if (!dispatcher_) return true;
    if (!dispatcher_->Dispatch(*task)) {
      waiting_.push_back(std::move(*task));
      // Setting a timer that already runs only restarts it, so several refused tasks share one.
      SetTimer(owner_, kRetryTimer, kRetryMs, nullptr);
    }
    return true;
  }
  if (message == WM_TIMER && wParam == kRetryTimer) {
    RunWaiting();
    return true;
  }
  return false;
}

void Win32Services::RunWaiting() {
  // A Windows timer repeats until it is killed; it is set again only if a task is refused.
  KillTimer(owner_, kRetryTimer);
  while (!waiting_.empty() && dispatcher_) {
    // The task stays at the front while it is tried, so a refused one keeps its turn.
    if (!dispatcher_->Dispatch(waiting_.front())) {
      // A handler still runs (a modal box): later.
      SetTimer(owner_, kRetryTimer, kRetryMs, nullptr);
      return;
    }
    waiting_.pop_front();
  }
}

std::string Win32Services::PreviewFolder() {
  return previewFolder_ ? *previewFolder_ : SystemServices::PreviewFolder();
}

}  // namespace quillon::win32
