#include "preview/launching.h"

namespace quillon {

void WirePreviewCommands(Form1&) {}
void RenderButton_Click(Form1&) {}
void RenderButton_MouseUp(Form1&, int) {}
void OptionsMenuRender_Click(Form1&) {}
void NotepadTempFile_Click(Form1&) {}
void NotepadTempFile2_Click(Form1&) {}
void OptionMenuCalculator_Click(Form1&) {}
void CloseViewer(Form1&) {}
void CloseEditor1(Form1&) {}
void CloseEditor2(Form1&) {}

}  // namespace quillon
