// The OK command: the window's front of a generation run. It reads the
// controls into the engine's input, runs the engine with a report that
// passes everything on to the window, and then writes the reference lines
// and the preview files.
#pragma once

#include "generation/engine.h"
#include "shell/form1.h"

namespace quillon {

// Runs a generation. Returns true when the run completed; false when it failed
// and the failure was captured (its message shown). With errors not captured
// a failure leaves this function as an exception.
bool OkButton_Click(Form1& form);

// When the chosen type cannot be made with the divisions and fraction the
// window holds: shows the message naming the rule and returns true. The
// window is left as it was.
bool RefuseRun(Form1& form);

// What a run reads, as the window's controls and state hold it now.
RunInput ReadRunInput(const Form1& form);

// The engine's report for the window: output into the output box, progress
// into the progress panel, messages and questions through the platform, the
// run's control changes into the controls.
class FormRunReport : public RunReport {
 public:
  explicit FormRunReport(Form1& form) : form_(form) {}

  void Append(const std::string& block) override;
  void ExpectOutput(size_t bytes) override;
  void ShowMessage(const std::string& text) override;
  bool ReduceFileName(const std::string& candidate) override;
  void ProgressShown() override;
  void Progress(ProgressBar bar, int end) override;
  void SizeTextChanged(const std::string& text) override;
  void SelectSegmentsEntry(int index, RunInput& input) override;
  void SelectDivisionsEntry(int index, RunInput& input) override;
  void OriginMarkersTurnedOn() override;
  void FileNameDerived(const std::string& name) override;

 private:
  Form1& form_;
};

}  // namespace quillon
