// The engine without a window: a report that keeps everything a run hands
// on, and a run context for tests that drive single stages.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "generation/engine.h"
#include "generation/run/run_context.h"

namespace quillon::testing {

class CollectedReport : public RunReport {
 public:
  void Append(const std::string& block) override { text += block; }
  void ShowMessage(const std::string& message) override { messages.push_back(message); }
  bool ReduceFileName(const std::string& candidate) override {
    questions.push_back(candidate);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Progress(ProgressBar bar, int end) override {
    (bar == ProgressBar::Main ? mainEnds : innerEnds).push_back(end);
  }

  std::string text;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
  std::vector<int> mainEnds, innerEnds;
};

// A run context over a default input, for driving single stages.
class EngineTest : public ::testing::Test {
 protected:
  RunSettings settings;
  RunState state;
  CollectedReport report;
  RunResult result;
  RunContext run{PrimitiveDescription{}, settings, state, report, result};
};

}  // namespace quillon::testing
