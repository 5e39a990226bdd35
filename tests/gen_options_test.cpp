// quillon-gen's inputs applied to a started window record, in-process.
#include "cli/gen_options.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

using cli::GenRequest;
using cli::Outcome;

class GenOptionsTest : public FormTest {
 protected:
  GenOptionsTest() { request.author = "Tester"; }  // no settings file is read
  GenRequest request;
};

// Whatever state a mark stands in, the option leaves it in the wanted one.
TEST_F(GenOptionsTest, OptionMarksAreSetToTheWantedState) {
  const struct {
    const char* option;
    bool GenRequest::*flag;
    MenuItem Form1::*mark;
    bool wanted;
  } marks[] = {
      {"--rlz", &GenRequest::rlz, &Form1::mnuRLZ, true},
      {"--pov", &GenRequest::pov, &Form1::OptionsMenuPOV, true},
      {"--tangent-ends", &GenRequest::tangentEnds, &Form1::mnuOldStyleCyli, false},
      {"--auto-reduce", &GenRequest::autoReduce, &Form1::OptionsMenuAutoReduce, true},
      {"--no-reduce", &GenRequest::noReduce, &Form1::OptionsMenuNoReduce, true},
      {"--clines-ref", &GenRequest::clinesRef, &Form1::mnuCLinesRef, true},
      {"--display-origin", &GenRequest::displayOrigin, &Form1::OptionsMenuDisplayOrigin, true},
  };
  for (const auto& m : marks)
    for (bool before : {false, true}) {
      ScriptedServices fresh;
      Form1 f(fresh);
      InitialiseGeneration(f);
      (f.*m.mark).Checked = before;
      GenRequest r = request;
      r.*m.flag = true;
      EXPECT_EQ(cli::ApplyInputs(f, r), std::nullopt) << m.option;
      EXPECT_EQ((f.*m.mark).Checked, m.wanted) << m.option << " from " << before;
    }
}

TEST_F(GenOptionsTest, ARefusedValueEndsTheCommandAsARefusal) {
  request.type = "ring";
  request.size = "3";
  EXPECT_EQ(cli::ApplyInputs(form, request), std::nullopt);
  EXPECT_EQ(form.RefusedValues, 0);

  request.size = "150";
  EXPECT_EQ(cli::ApplyInputs(form, request), Outcome::Refused);
  EXPECT_EQ(form.RefusedValues, 1);
  EXPECT_EQ(services.messages.back(), "Not a valid number (1 to 99");
}

// The outcome is typed: a message that reads like a refusal but is no value
// the panel refused lets the command go on.
TEST_F(GenOptionsTest, OtherMessagesDuringTheInputsAreNoRefusal) {
  request.divisions = "16";
  form.ComboDivisions.Click = [this] { services.ShowMessage("Not a valid number", {}, {}); };
  EXPECT_EQ(cli::ApplyInputs(form, request), std::nullopt);
  EXPECT_EQ(services.messages.size(), 1u);
}

TEST(GenOutcomeTest, ExitStatuses) {
  EXPECT_EQ(cli::ExitStatus(Outcome::Done), 0);
  EXPECT_EQ(cli::ExitStatus(Outcome::RunFailed), 1);
  EXPECT_EQ(cli::ExitStatus(Outcome::Refused), 2);
  EXPECT_EQ(cli::ExitStatus(Outcome::UsageError), 2);
}

}  // namespace
}  // namespace quillon::testing
