// What a run hands out: its report, the one road out of the engine (output
// blocks, progress, messages, the reduction question), and the result it
// ends with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "generation/names/file_name_reduction.h"

namespace quillon {

enum class ProgressBar { Main, Inner };

// Where a run's results go, and who answers its reduction question. The
// window's adapter passes each on to its control; the defaults suit a caller
// without a window.
class RunReport : public FileNameReduction {
 public:
  virtual ~RunReport() = default;

  // A block of finished lines, each ended by CR LF, in order (under the
  // library's conventions a block's last line end opens the next block, and
  // the file's last line has none).
  virtual void Append(const std::string& block) = 0;
  // Before the first block of a big file: the output will take at most about
  // this many bytes, so a report that keeps it can reserve the room once.
  virtual void ExpectOutput(size_t /*bytes*/) {}
  // A message box: a captured failure.
  virtual void ShowMessage(const std::string& text) = 0;
  // No reduction unless the report answers otherwise.
  bool ReduceFileName(const std::string& candidate) override;

  // The progress bars are shown, each at its start.
  virtual void ProgressShown() {}
  // A bar's new end point, followed by a redraw.
  virtual void Progress(ProgressBar /*bar*/, int /*end*/) {}
};

enum class RunOutcome {
  Completed,
  Failed,   // a failure was captured: its message has been shown
  Refused,  // the type cannot be made so: its message has been shown, nothing written
};

// What a run ends with: its outcome, the file name it derived and the
// changes it implies for the panel, in the order a window applies them.
struct RunResult {
  RunOutcome outcome = RunOutcome::Completed;
  std::string fileName;
  // A custom count that equals a fixed entry switches to that entry.
  std::optional<int> segmentsEntry, divisionsEntry;
  // The size text rewritten (a torus step's ratio, the torus size cut to
  // four decimals).
  std::optional<std::string> sizeText;
  // A Dish run turns the origin markers on.
  bool originMarkersTurnedOn = false;
};

// Progress rule: a bar's end point for index i of a loop whose last index is n.
int ProgressEnd(int width, double i, double n);

}  // namespace quillon
