// A started main window over the scripted platform double, for tests that
// drive the logic through its controls.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "generation/types/primitive_types.h"
#include "output_text.h"
#include "panel/divisions_panel.h"
#include "scripted_services.h"
#include "shell/run_command.h"
#include "shell/window_events.h"
#include "window/form1.h"

namespace quillon::testing {

class FormTest : public ::testing::Test {
 protected:
  explicit FormTest(std::string quarter = "0.25") : services(std::move(quarter)), form(services) {
    WireWindowEvents(form);
    InitialiseGeneration(form);
  }

  // Moves an inverted bar so that it stands for `count`.
  static void SetCount(ScrollBar& bar, int count) { bar.SetValue(BarPosition(bar, count)); }
  static int Count(const ScrollBar& bar) { return BarCount(bar); }

  // Types a text into a box and leaves it, as the user does.
  static void TypeAndLeave(TextBox& box, const std::string& text) {
    box.GotFocus();
    box.SetText(text);
    box.LostFocus();
  }

  // Presses OK and returns the output text.
  std::string Generate() {
    form.OkButton.Press();
    return form.RichTextBox.Text();
  }

  ScriptedServices services;
  Form1 form;
};

}  // namespace quillon::testing
