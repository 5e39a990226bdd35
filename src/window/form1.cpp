#include "window/form1.h"

#include "window/main_menu.h"

namespace quillon {

Form1::Form1(PlatformServices& services)
    : Panel(services),
      Render_Vscroll(1, 20, 4),
      NotesFrame{"Notes", "", true, 0, 3465},
      SettingsFrame{"Settings", "Double click to hide this frame", false, 4725, 0},
      TempFile1TextBox("TempFile1TextBox"),
      TempFile2TextBox("TempFile2TextBox") {
  SetUpMainMenu(*this);
  OkButton.Caption = "&OK";
  SaveButton.Caption = "&Save As...";
  ExitButton.Caption = "E&xit";
  RenderButton.Caption = "&Render";
  RenderButton.ToolTipText = "Use Scroll bars to change Zoom level";
  NotesRichTextBox.ToolTipText = "Click to Hide";
  Author.SetText("Quillon");
}

Form1::~Form1() = default;

}  // namespace quillon
