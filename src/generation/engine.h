// The generation engine: one run from a primitive's description to the
// complete file text, without a window. A front end describes the primitive
// as a PrimitiveDescription, runs RunGeneration with a RunReport of its own that
// shows what it receives (output blocks, progress, messages, the reduction
// question), and applies the control changes that the run's result names.
#pragma once

// Its front door: a front end that includes this header has the description,
// the settings, the report and the result, the list entries a run takes and
// the refusal of what a type cannot make.
#include "generation/run/run_report.h"
#include "generation/run/run_state.h"
#include "generation/types/primitive_description.h"
#include "generation/types/primitive_types.h"
#include "generation/types/run_entries.h"
#include "generation/types/run_refusal.h"
#include "generation/types/run_settings.h"

namespace quillon {

// Runs a generation into `state`. With errors not captured a failure leaves
// this function as an exception.
RunResult RunGeneration(const PrimitiveDescription& description, const RunSettings& settings,
                        RunState& state, RunReport& report);
// The same into a result the caller holds, so that a failure leaving as an
// exception still leaves the changes the run implied before it.
void RunGeneration(const PrimitiveDescription& description, const RunSettings& settings,
                   RunState& state, RunReport& report, RunResult& result);

inline constexpr const char* kRunFailedMessage =
    "Error in Generation function, try lowering a setting.";

}  // namespace quillon
