// What the main window's logic asks of the platform: message boxes and
// questions, the save dialog, launched programs, the clipboard, the clock,
// the screen, the locale's decimal symbol and the folders it works in. The
// window implements the interactive parts with Qt, the command-line generator
// with the terminal, tests with a scripted double; SystemServices (below the
// toolkit) holds the parts that are the same for all real programs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerCancel = 2;

enum class MessageIcon { None, Exclamation };

// The save-file dialog's settings. Flags as the dialog knows them.
inline constexpr int kSaveFlagOverwritePrompt = 0x2;
inline constexpr int kSaveFlagPathMustExist = 0x800;
inline constexpr int kSaveFlagExplorer = 0x80000;

struct SaveDialog {
  std::string InitDir;
  std::string FileName;
  std::string Filter;  // "text|pattern|text|pattern"
  int FilterIndex = 1;
  int Flags = 0;
};

struct ScreenSize {
  int Width = 0;   // twips
  int Height = 0;  // twips
};

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  // A modal box with an OK button; an empty title means the program's title.
  virtual void ShowMessage(std::string_view text, std::string_view title = {},
                           MessageIcon icon = MessageIcon::None) = 0;
  // A line on standard error, for what must be said even where no box shows.
  virtual void WriteErrorLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  // A modal Yes/No question; returns kAnswerYes (6) or kAnswerNo (7).
  virtual int AskYesNo(std::string_view text, std::string_view title) = 0;
  // A modal box that asks for one line of text; nothing when cancelled (a
  // platform without boxes cancels).
  virtual std::optional<std::string> AskText(std::string_view /*text*/,
                                             std::string_view /*title*/) {
    return std::nullopt;
  }
  // A modal question whether to save first, with Save, Discard and Cancel;
  // returns kAnswerYes (save), kAnswerNo (discard) or kAnswerCancel.
  virtual int AskSaveDiscardCancel(std::string_view text, std::string_view title) = 0;

  // Shows the save dialog modally. When the user confirms, FileName becomes
  // the full path chosen and the result is true; a cancel leaves the dialog
  // as it was and gives false. A dialog that cannot be shown throws
  // RunTimeError.
  virtual bool ShowSaveDialog(SaveDialog& dialog) = 0;

  // Starts a command line as a new process with a normal, focused window and
  // returns its id. Throws RunTimeError when the program cannot be started.
  virtual int32_t StartProgram(std::string_view commandLine) = 0;
  // Asks a process this program started to close. Returns false, doing
  // nothing, when there is no such running process.
  virtual bool CloseProgram(int32_t id) = 0;

  virtual void ClearClipboard() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // Throws RunTimeError when the clipboard holds no text.
  virtual std::string ClipboardText() = 0;

  virtual ScreenSize Screen() = 0;

  // The number 0.25 as the user's locale writes it ("0.25" or "0,25").
  virtual std::string LocaleQuarterText() = 0;
  // The current date and time in the user's short forms.
  virtual std::string ShortDateText() = 0;
  virtual std::string TimeText() = 0;

  // The folder the program's executable is in.
  virtual std::string ProgramFolder() = 0;
  // The folder that holds the settings file (created on first use).
  virtual std::string SettingsFolder() = 0;
  // The folder the preview files go in: the program's folder when it is
  // writable, else a private per-user folder.
  virtual std::string PreviewFolder() = 0;
  // This window's number among the windows that share the preview folder:
  // 1 for the first, which keeps the plain preview file names; each later
  // one names its files with its number. Claimed for the program's life.
  virtual int PreviewNumber() { return 1; }
  // Removes what windows that ended without cleaning up (killed ones) left
  // in the preview folder: for each number that no living program holds, the
  // files `filesOf(number)` names, and its claim.
  virtual void RemoveLeftPreviewFiles(const std::function<std::vector<std::string>(int)>& filesOf) {
    static_cast<void>(filesOf);
  }
  // The folder offered for saving when nothing else is known.
  virtual std::string DefaultDataFolder() = 0;
  // The user's home folder, offered for saving in place of the program's.
  virtual std::string HomeFolder() = 0;
  // Whether a program of this bare name is found on the search path; a name
  // with a slash: whether that file is an executable.
  virtual bool ProgramOnPath(std::string_view name) = 0;

  // Runs `task` once the events waiting now have been handled (keystrokes
  // among them); without an event loop, at once.
  virtual void RunWhenIdle(std::function<void()> task) { task(); }
};

}  // namespace quillon
