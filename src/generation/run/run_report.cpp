#include "generation/run/run_report.h"

#include "generation/numbers/number_text.h"

namespace quillon {

bool RunReport::ReduceFileName(const std::string&) { return false; }

int ProgressEnd(int width, double i, double n) {
  if (n <= 0) return width;
  return static_cast<int>(RoundWhole(width * i / n));
}

}  // namespace quillon
