#include "shell/startup.h"

namespace quillon {

void WireShellCommands(Form1&) {}
void Form_Load(Form1&) {}
void Form_Unload(Form1&) {}
void ExitButton_Click(Form1& form) { form.UnloadRequested = true; }
void FileMenuExit_Click(Form1& form) { form.UnloadRequested = true; }
void Close_click(Form1& form) { form.UnloadRequested = true; }
void FileMenuNew_Click(Form1& form) { InitData(form); }
void OptionsMenuDeleteRegistrySettings_Click(Form1& form) {
  form.OptionsMenuDeleteRegistrySettings.Checked = !form.OptionsMenuDeleteRegistrySettings.Checked;
}

}  // namespace quillon
