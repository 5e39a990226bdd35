// The two preview files that the viewer shows.
#pragma once

#include "shell/form1.h"

namespace quillon {

// Rewrites the preview files from the output text (only where the form has
// preview files enabled: the command-line generator writes none).
void WriteTempFile(Form1& form);

}  // namespace quillon
