// One run in progress: its description (the run's own copy, which the run may
// change), its settings, the state it derives, the report it writes to, the
// result it builds and the names its header gives. Every stage of the engine
// works on this.
#pragma once

#include <string>
#include <string_view>

#include "generation/names/primitive_name.h"
#include "generation/run/run_report.h"
#include "generation/run/run_state.h"
#include "generation/types/primitive_description.h"
#include "generation/types/run_settings.h"
#include "toolkit/error_capture.h"

namespace quillon {

struct RunContext {
  PrimitiveDescription in;
  const RunSettings& settings;
  RunState& s;
  RunReport& out;
  RunResult& result;
  PrimitiveName name = {};  // set by the header, before the body
};

// Runs `body` under the input's error policy; a captured failure shows the
// message that `message()` builds. Returns false after a captured failure.
template <class Body, class Message>
bool CaptureWith(RunContext& run, Message&& message, Body&& body) {
  return RunCaptured(run.settings.captureErrors, body, [&] { run.out.ShowMessage(message()); });
}

template <class Body>
bool Capture(RunContext& run, std::string_view message, Body&& body) {
  return CaptureWith(
      run, [message] { return std::string(message); }, body);
}

// Whether the winding choice is "CCW", the only one that reverses the order.
inline bool IsCcwWinding(const RunContext& run) { return run.in.winding == Winding::Ccw; }

// Rewrites the size text, as the window's size box is to show it.
inline void SetSizeText(RunContext& run, const std::string& text) {
  run.in.sizeText = text;
  run.result.sizeText = text;
}

// Moves a progress bar to index i of a loop whose last index is n.
inline void ShowProgress(RunContext& run, ProgressBar bar, double i, double n) {
  run.out.Progress(bar, ProgressEnd(run.settings.progressWidth, i, n));
}

}  // namespace quillon
