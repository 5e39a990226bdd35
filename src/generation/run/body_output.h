// Where the first types' bodies hand their lines, with the progress of their
// loops: the run's output path and progress bars, of which a body sees
// nothing else. For the bodies too big to build as a list of lines.
#pragma once

#include <string>
#include <utility>

#include "generation/run/output_lines.h"

namespace quillon {

class BodyOutput {
 public:
  explicit BodyOutput(RunContext& run) : run_(run) {}

  void Add(std::string line) { RichTextBoxAdd(run_, std::move(line)); }
  // A line of number texts, written in place (RichTextBoxAddNumberLine).
  template <class Write>
  void AddNumberLine(Write&& write) {
    RichTextBoxAddNumberLine(run_, write);
  }
  void Progress(ProgressBar bar, double i, double n) { ShowProgress(run_, bar, i, n); }
  // The output will take at most about this many bytes.
  void Expect(size_t bytes) { run_.out.ExpectOutput(bytes); }

 private:
  RunContext& run_;
};

}  // namespace quillon
