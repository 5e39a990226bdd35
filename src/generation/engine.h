// The generation engine: one run from an explicit input to the complete file
// text, without a window. A front end reads its controls into a RunInput,
// runs RunGeneration with a RunReport of its own, and shows what the report
// receives: the output blocks, progress, messages, the reduction question
// and the few control changes a run makes.
#pragma once

#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "generation/primitive_types.h"
#include "generation/run_state.h"

namespace quillon {

// The option marks a run reads, each in the state the window starts with.
struct RunMarks {
  bool removeLeadingZeros = false;  // " 0.5" written as " .5"
  bool oldStyleCylinders = true;    // no tangent control points at open ends
  bool pov = false;                 // the ray-tracer alternative blocks
  bool displayOrigin = false;       // the origin markers of the preview
  bool autoReduce = false;          // reduce fractions without asking
  bool noReduce = false;            // never reduce fractions
  bool libraryConventions = false;  // today's library header and names
};

// The entries of the segments and torus-kind lists.
inline constexpr const char* kSegmentsEntries[] = {"1-4", "2-4", "3-4", "4-4", "Custom"};
inline constexpr int kCustomSegmentsEntry = 4;
inline constexpr const char* kDivisionsEntries[] = {"16", "48", "Custom"};
inline constexpr int kCustomDivisionsEntry = 2;
inline constexpr const char* kTorusKinds[] = {"Inside", "Outside", "Tube"};

// An entry's text; empty outside the list.
template <size_t N>
const char* EntryText(const char* const (&entries)[N], int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? entries[index] : "";
}

// Everything a run reads. Texts are as the controls hold them, numbers in
// the decimal symbol of `decimalSymbol`.
struct RunInput {
  Count16 type = kCircle;          // position in the type list
  int divisionsEntry = 0;          // kDivisionsEntries
  Count16 divisions = 16;
  std::string divisionsText = "16";
  int segmentsEntry = 0;           // kSegmentsEntries
  double segmentFraction = 0.25;
  std::string fractionText = "0.25";     // the fraction as the list's tip shows it
  std::string segmentsText = "4";        // the segment count
  std::string customFractionText;        // a custom fraction's text (four decimals)
  std::string sizeText = "1";
  std::string majorRadiusText = "2";
  std::string tubeRadiusText = "1";
  int torusKind = 0;               // kTorusKinds
  int winding = 1;                 // 0 CW, 1 CCW, 2 CERTIFY, 3 NO CERTIFY, -1 typed
  RunMarks marks;
  bool captureErrors = true;       // "Capture errors and continue"
  std::string author = "Quillon";
  std::string decimalSymbol = ".";
  std::string commaMark = "$";     // stands for every comma of a line
  std::vector<std::string> nameStems;  // by type; empty: the base stems
  double pi = std::numbers::pi;
  int progressWidth = 1000;        // the progress bars' full width
};

enum class ProgressBar { Main, Inner };

// Where a run's results go. The window's adapter passes each on to its
// control; the defaults suit a caller without a window.
class RunReport {
 public:
  virtual ~RunReport() = default;

  // A block of finished lines, each ended by CR LF, in order.
  virtual void Append(const std::string& block) = 0;
  // Before the first block of a big file: the output will take at most about
  // this many bytes, so a report that keeps it can reserve the room once.
  virtual void ExpectOutput(size_t /*bytes*/) {}
  // A message box: a captured failure.
  virtual void ShowMessage(const std::string& text) = 0;
  // Whether the file name should be reduced to `candidate`; asked only when
  // neither reduction option decides.
  virtual bool ReduceFileName(const std::string& candidate);

  // The progress bars are shown, each at its start.
  virtual void ProgressShown() {}
  // A bar's new end point, followed by a redraw.
  virtual void Progress(ProgressBar /*bar*/, int /*end*/) {}

  // The control changes a run makes. The size text is rewritten (a torus
  // step's ratio, the torus size cut to four decimals).
  virtual void SizeTextChanged(const std::string& /*text*/) {}
  // A custom count that equals a fixed entry is switched to that entry.
  // `input` holds the run's values so far and leaves with the values after
  // the switch; the default sets the entry's own values, a window selects
  // the entry and reads its controls again.
  virtual void SelectSegmentsEntry(int index, RunInput& input);
  virtual void SelectDivisionsEntry(int index, RunInput& input);
  // A Dish run turns the origin markers on.
  virtual void OriginMarkersTurnedOn() {}
  // The derived file name, as soon as the header has it.
  virtual void FileNameDerived(const std::string& /*name*/) {}
};

enum class RunOutcome {
  Completed,
  Failed,   // a failure was captured: its message has been shown
  Refused,  // the type cannot be made so: its message has been shown, nothing written
};

// The message that refuses a combination of divisions and fraction the
// chosen type cannot be made with; nothing when it can.
std::optional<std::string> RunRefusal(const RunInput& input);

// Runs a generation into `state`. With errors not captured a failure leaves
// this function as an exception.
RunOutcome RunGeneration(RunInput input, RunState& state, RunReport& report);

// Progress rule: a bar's end point for index i of a loop whose last index is n.
int ProgressEnd(int width, double i, double n);

inline constexpr const char* kRunFailedMessage =
    "Error in Generation function, try lowering a setting.";

}  // namespace quillon
