#include "preview/temp_files.h"

namespace quillon {

void WriteTempFile(Form1& form) {
  if (!form.PreviewFilesEnabled) return;
}

}  // namespace quillon
