#include "preview/clines_reference.h"

namespace quillon {

void AddCLinesRef(Form1&) {}

std::string MakeCLineRef(const std::string&) { return {}; }

}  // namespace quillon
