// The generation state a panel keeps: the run's state (what the last run
// derived) and the parameters the input handlers keep for the next run,
// with the names and processes a window built on the panel tracks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/run/run_state.h"

namespace quillon {

struct GeneratorState : RunState {
  // Kept by the divisions and segments handlers. The divisions count is
  // held here alone: its bar, text box and tip show it.
  Count16 Divisions = 16;
  double SegmentFraction = 0.25;
  // The decimal symbol setting the fraction's text was last written in.
  std::string FractionSymbol = ".";

  double Pi = 0;

  // File-name stems by type position; the size handlers keep the sized ones.
  std::vector<std::string> NameStems;
  std::string CurrentFileName;
  std::string BaseCaption;

  std::string CommaMark = "$";
  std::string DataDir;

  bool InUpdate = false;

  int32_t ViewerProcessId = 0;
  int32_t Editor1ProcessId = 0;
  int32_t Editor2ProcessId = 0;
};

}  // namespace quillon
