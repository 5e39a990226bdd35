// The OK command: the window's front of a generation run. It reads the
// controls into a primitive description, runs the engine with a report that passes
// its output on to the window, applies the control changes of the run's
// result, and then writes the reference lines and the preview files.
#pragma once

#include "generation/engine.h"
#include "window/form1.h"

namespace quillon {

// Runs a generation. Returns true when the run completed; false when it failed
// and the failure was captured (its message shown). With errors not captured
// a failure leaves this function as an exception, once the control changes
// the run made before it are applied.
bool OkButton_Click(Form1& form);

// When the chosen type cannot be made with the divisions and fraction the
// window holds: shows the message naming the rule and returns true. The
// window is left as it was.
bool RefuseRun(Form1& form);

// The primitive the window's controls and state describe now, and how a
// run of it is carried out.
PrimitiveDescription ReadPrimitiveDescription(const Form1& form);
RunSettings ReadRunSettings(const Form1& form);

// Applies the control changes a run implies, in the run's order: selecting
// an entry runs the list's handlers, as choosing it does.
void ApplyRunChanges(Form1& form, const RunResult& result);

// The engine's report for the window: output into the output box, progress
// into the progress panel, messages and questions through the platform.
class FormRunReport : public RunReport {
 public:
  explicit FormRunReport(Form1& form) : form_(form) {}

  void Append(const std::string& block) override;
  void ExpectOutput(size_t bytes) override;
  void ShowMessage(const std::string& text) override;
  bool ReduceFileName(const std::string& candidate) override;
  void ProgressShown() override;
  void Progress(ProgressBar bar, int end) override;

 private:
  Form1& form_;
};

}  // namespace quillon
