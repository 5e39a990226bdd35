#include "shell/window_events.h"

#include "preview/launching.h"
#include "saving/caption.h"
#include "saving/save_flow.h"
#include "shell/find_commands.h"
#include "shell/option_marks.h"
#include "shell/run_command.h"
#include "shell/startup.h"
#include "shell/window_commands.h"

namespace quillon {

void WireWindowEvents(Form1& f) {
  f.OkButton.Click = [&f] { OkButton_Click(f); };

  WireOptionMarks(f);
  WireShellCommands(f);
  WireFindCommands(f);
  WireSaveCommands(f);
  WirePreviewCommands(f);
  WireWindowCommands(f);
  // Every change of the output text also keeps the caption's modified mark.
  const Handler previewed = f.RichTextBox.Change;
  f.RichTextBox.Change = [&f, previewed] {
    if (previewed) previewed();
    ShowModifiedMark(f);
  };
}

}  // namespace quillon
