#include "preview/clines_reference.h"

namespace quillon {

void AddCLinesRef(Form1&) {}

void mnuCLinesRef_Click(Form1& form) { form.mnuCLinesRef.Checked = !form.mnuCLinesRef.Checked; }

std::string MakeCLineRef(const std::string&) { return {}; }

}  // namespace quillon
