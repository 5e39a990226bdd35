// quillon-gen's inputs, and their refusals, in-process.
#include "cli/gen_options.h"

#include <gtest/gtest.h>

#include <variant>

#include "panel/describe_primitive.h"
#include "scripted_services.h"

namespace quillon::testing {
namespace {

using cli::GenRequest;
using cli::Outcome;

class GenOptionsTest : public ::testing::Test {
 protected:
  GenOptionsTest() { request.author = "Tester"; }  // no settings file is read
  Described Describe() const { return DescribePrimitive(cli::InputsOf(request, ".")); }
  GenRequest request;
  ScriptedServices services;
};

// Each option sets its mark; every other mark keeps the window's start state.
TEST(GenMarksTest, EachOptionSetsItsMarkAndNoOther) {
  const struct {
    const char* option;
    bool GenRequest::*flag;
    bool RunMarks::*mark;
    bool wanted;
  } marks[] = {
      {"--rlz", &GenRequest::rlz, &RunMarks::removeLeadingZeros, true},
      {"--pov", &GenRequest::pov, &RunMarks::pov, true},
      {"--tangent-ends", &GenRequest::tangentEnds, &RunMarks::oldStyleCylinders, false},
      {"--auto-reduce", &GenRequest::autoReduce, &RunMarks::autoReduce, true},
      {"--no-reduce", &GenRequest::noReduce, &RunMarks::noReduce, true},
      {"--display-origin", &GenRequest::displayOrigin, &RunMarks::displayOrigin, true},
      {"--library-conventions", &GenRequest::libraryConventions, &RunMarks::libraryConventions,
       true},
  };
  const RunMarks start;
  for (const auto& m : marks) {
    GenRequest r;
    r.*m.flag = true;
    RunMarks expected = start;
    expected.*m.mark = m.wanted;
    const RunMarks got = cli::MarksOf(r);
    for (const auto& other : marks) EXPECT_EQ(got.*other.mark, expected.*other.mark) << m.option;
  }
}

TEST_F(GenOptionsTest, ARefusedValueEndsTheCommandAsARefusal) {
  request.type = "ring";
  request.size = "3";
  ASSERT_TRUE(std::holds_alternative<PrimitiveDescription>(Describe()));
  EXPECT_EQ(std::get<PrimitiveDescription>(Describe()).sizeText, "3");

  request.size = "150";
  const Described refused = Describe();
  ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
  cli::ShowRefusal(std::get<Refusal>(refused), kRing, services);
  EXPECT_EQ(services.messages, std::vector<std::string>{"Not a valid number (1 to 99"});
}

// The refusal is typed: an option the type has no input for is told on
// standard error, naming the option and the type, with no message box.
TEST_F(GenOptionsTest, AnOptionTheTypeDoesNotUseIsToldOnStandardError) {
  request.type = "circle";
  request.major = "3";
  const Described refused = Describe();
  ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
  ::testing::internal::CaptureStderr();
  cli::ShowRefusal(std::get<Refusal>(refused), kCircle, services);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quillon-gen: --major does not apply to the type Circle\n");
  EXPECT_TRUE(services.messages.empty());
}

TEST(GenOutcomeTest, ExitStatuses) {
  EXPECT_EQ(cli::ExitStatus(Outcome::Done), 0);
  EXPECT_EQ(cli::ExitStatus(Outcome::RunFailed), 1);
  EXPECT_EQ(cli::ExitStatus(Outcome::Refused), 2);
  EXPECT_EQ(cli::ExitStatus(Outcome::UsageError), 2);
}

}  // namespace
}  // namespace quillon::testing
