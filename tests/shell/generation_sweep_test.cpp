// Every type of the type table over a spread of divisions, segments,
// windings and option marks generates a well-formed file without any message,
// or is refused by its family's rule before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

// Splits at blanks only, and a run of blanks counts as one break, so no token is ever empty: "0
// end of file " gives four tokens. The tokens are views into the caller's text, which must outlive
// them.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t at = 0;
  while ((at = line.find_first_not_of(' ', at)) != std::string_view::npos) {
    // For the last token the search finds no blank and returns npos; the minimum turns that into
    // the line's length, so the next search starts at the end and the loop stops.
    const size_t end = std::min(line.find(' ', at), line.size());
    tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  return tokens;
}

// The whole token has to be read as a number: "1.5x" stops short of its end and fails. The reading
// ignores the locale, so "0,5" fails at the comma too. A bare "-0" is refused although it would
// parse.
bool IsNumber(std::string_view t) {
  if (t == "-0" || t.empty()) return false;
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

// Returns what is wrong with one line, or nothing.
std::string LineFault(std::string_view line) {
  const std::vector<std::string_view> t = Tokens(line);
  // Blank lines and lines of type 0 are free text here, so nothing in them is checked.
  if (t.empty() || t[0] == "0") return {};
  // Three numbers make a point: two points for type 2, three for type 3, four for types 4 and 5.
  // Type 1 has twelve numbers as well, but a name follows them. Zero marks a type that is not
  // known.
  const size_t numbers = t[0] == "2"                    ? 6
                         : t[0] == "3"                  ? 9
                         : (t[0] == "4" || t[0] == "5") ? 12
                         : t[0] == "1"                  ? 12
                                                        : 0;
  if (numbers == 0) return "unknown line type";
  const size_t expected = 2 + numbers + (t[0] == "1" ? 1 : 0);
  if (t.size() != expected) return "wrong field count";
  // Starts after the line type and stops before the name of a type 1 line, which is the one token
  // there that need not be a number.
  for (size_t i = 1; i < 2 + numbers; ++i)
    if (!IsNumber(t[i])) return "not a number: " + std::string(t[i]);
  return {};
}

// Returns the first fault found, or an empty string for a well-formed file. The trailer is checked
// first, then each line in turn.
std::string FileFault(const std::string& text) {
  const std::string trailer = "\r\n\r\n0 end of file \r\n\r\n";
  // The length test has to come first: with a text shorter than the trailer, the unsigned
  // subtraction would wrap around.
  if (text.size() < trailer.size() ||
      text.compare(text.size() - trailer.size(), trailer.size(), trailer) != 0)
    return "no trailer";
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    const std::string_view line = std::string_view(text).substr(start, end - start);
    // Lines are cut at the first CR LF pair, so a CR or LF left inside one stood alone: "a\r\r\n"
    // gives the line "a\r".
    if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos)
      return "stray line break";
    if (std::string fault = LineFault(line); !fault.empty())
      return fault + " in: " + std::string(line);
    start = end + 2;
  }
  return start == text.size() ? std::string() : "text after the last line end";
}

struct Setting {
  int type, divisions, segments;  // segments: entry 0-3, or -S for S custom segments
};

using Mark = MenuItem Form1::*;

// Sets the panel through its controls, as a user would. The type must be in the type table,
// because the entry looked up for it is used without a null check.
void Apply(Form1& form, const Setting& s, int winding, Mark mark) {
  form.ComboType.Select(s.type);
  // 16 and 48 are picked from the list, as entries 0 and 1; the other counts go through the scroll
  // bar, so the sweep covers both ways in.
  if (s.divisions == 16 || s.divisions == 48)
    form.ComboDivisions.Select(s.divisions == 16 ? 0 : 1);
  else
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, s.divisions));
  if (s.segments >= 0) {
    form.ComboSegments.Select(s.segments);
  } else {
    // A negative value is a custom count: -3 puts 3 on the bar, then picks entry 4 of the list.
    form.Segments_VScroll.SetValue(BarPosition(form.Segments_VScroll, -s.segments));
    form.ComboSegments.Select(4);
  }
  // Spreads the torus types over the sweep without another loop. For 16 divisions, segments 0, 1
  // and 2 give 25, 26 and 27, so entries 1, 2 and 0.
  if (FindPrimitiveType(s.type)->usesTorusInputs)
    form.ComboTorusType.Select((s.divisions + s.segments + 9) % 3);
  // Windings 0 to 3 are list entries; 4 stands for text typed into the box instead of a choice.
  if (winding < 4)
    form.ComboWinding.Select(winding);
  else
    form.ComboWinding.TypeText("typed");
  if (mark) (form.*mark).Press();
}

// What a setting comes to on a fresh window: a fault (empty when the file is
// well-formed), or nothing when the type's rule refuses it.
std::optional<std::string> Generate(const Setting& s, int winding, Mark mark) {
  // Each setting gets its own services and window, so no mark or message carries over from the one
  // before. The services are declared first because the window uses them and has to be destroyed
  // before them.
  ScriptedServices services;
  Form1 form(services);
  WireWindowEvents(form);
  InitialiseGeneration(form);
  Apply(form, s, winding, mark);
  // The rule is asked before OK is pressed, so a refusal stays apart from a run that fails: the
  // first gives no value, the second a fault text.
  if (RunRefusal(ReadPrimitiveDescription(form))) return std::nullopt;
  if (!OkButton_Click(form)) return "run failed";
  // A message counts as a fault even when the run reports success.
  if (!services.messages.empty()) return "message: " + services.messages.front();
  return FileFault(form.RichTextBox.Text());
}

std::string Describe(const Setting& s, int winding, Mark mark) {
  std::ostringstream text;
  text << "type " << s.type << ", divisions " << s.divisions << ", segments " << s.segments
       << ", winding " << winding << (mark ? ", with a mark" : "");
  return text.str();
}

const int kDivisions[] = {4, 5, 7, 16, 48, 360};
const int kSegments[] = {0, 1, 2, 3, -3};
// The null entry means no mark. The sweep skips it in the marks loop, since the windings loop has
// already run without one.
const Mark kMarks[] = {nullptr,
                       &Form1::mnuRLZ,
                       &Form1::mnuOldStyleCyli,
                       &Form1::OptionsMenuPOV,
                       &Form1::OptionsMenuDisplayOrigin,
                       &Form1::mnuCLinesRef,
                       &Form1::OptionsMenuAutoReduce,
                       &Form1::OptionsMenuNoReduce,
                       &Form1::mnuErrorCapture};

// The parameter is a type's index in the type table.
class GenerationSweep : public ::testing::TestWithParam<int> {};

// Each type in turn: every division count, segments choice and winding, and
// every option mark (one at a time) over the divisions and segments.
TEST_P(GenerationSweep, EveryCombinationIsWellFormed) {
  const int type = GetParam();
  // Set once any setting gets past the type's rule, whether or not its file is good. Without it, a
  // type that refused every setting would pass with nothing checked.
  bool made = false;
  const auto check = [&](const Setting& s, int winding, Mark mark) {
    const std::optional<std::string> fault = Generate(s, winding, mark);
    made = made || fault.has_value();
    if (fault) {
      // An expectation, not an assertion, so one bad setting does not hide the others.
      EXPECT_EQ(*fault, "") << Describe(s, winding, mark);
    }
  };
  for (int divisions : kDivisions)
    for (int segments : kSegments) {
      const Setting s{type, divisions, segments};
      // With 6 division counts and 5 segments choices, the 5 windings and 8 marks make 30 × 13 =
      // 390 settings for a type. The marks all run with winding entry 1.
      for (int winding = 0; winding <= 4; ++winding) check(s, winding, nullptr);
      for (Mark mark : kMarks)
        if (mark) check(s, 1, mark);
    }
  EXPECT_TRUE(made) << "the rule of type " << type << " refuses the whole sweep";
}

// The range leaves out its end, so the last index tested is the table's size less one.
INSTANTIATE_TEST_SUITE_P(AllTypes, GenerationSweep,
                         ::testing::Range(0, static_cast<int>(PrimitiveTypes().size())));

}  // namespace
}  // namespace quillon::testing
