#include "naming/save_flow.h"

namespace quillon {

void WireSaveCommands(Form1&) {}
void SaveButton_Click(Form1&) {}
void FileMenuSaveAs_Click(Form1&) {}
void FileSave_Click(Form1&) {}
void GetFileSaveName(Form1&) {}

}  // namespace quillon
