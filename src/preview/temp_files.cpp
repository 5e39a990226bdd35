#include "preview/temp_files.h"

namespace quillon {

std::string TempFilePath(Form1& form) { return form.Services.PreviewFolder() + "/" + kTempFileName; }
std::string ZoomFilePath(Form1& form) { return form.Services.PreviewFolder() + "/" + kZoomFileName; }

void WriteTempFile(Form1& form) {
  if (!form.PreviewFilesEnabled) return;
}

void WriteTempFile2(Form1&) {}
void RichTextBox_Change(Form1&) {}
void Render_Vscroll_Change(Form1&) {}

}  // namespace quillon
