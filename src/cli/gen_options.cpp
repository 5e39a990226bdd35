#include "cli/gen_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>

#include "generation/types/primitive_types.h"
#include "settings/author_text.h"
#include "toolkit/standard_output.h"
#include "toolkit/version.h"

namespace quillon::cli {
namespace {

// The command's name of every type, from the type table, in list order.
std::vector<std::string> TypeNames() {
  std::vector<std::string> names;
  for (const PrimitiveType& type : PrimitiveTypes()) names.emplace_back(type.commandName);
  return names;
}

// "a, b or c"
std::string NamesInWords(const std::vector<std::string>& names) {
  std::string words;
  for (size_t i = 0; i < names.size(); ++i)
    words += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return words;
}

const std::array<std::string, 4> kSegmentEntries = {"1-4", "2-4", "3-4", "4-4"};
const std::array<std::string, 3> kTorusKinds = {"inside", "outside", "tube"};
const std::array<std::string, 4> kWindings = {"cw", "ccw", "certify", "nocertify"};

template <size_t N>
int IndexOf(const std::array<std::string, N>& names, const std::string& name) {
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

std::optional<int> WholeNumber(const std::string& text) {
  int v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::string CheckCount(const std::string& text) {
  const std::optional<int> n = WholeNumber(text);
  return n && *n >= 1 && *n <= 360 ? std::string() : "must be a whole number from 1 to 360";
}

std::string CheckSegments(const std::string& text) {
  if (IndexOf(kSegmentEntries, text) < 4) return {};
  return CheckCount(text).empty() ? std::string()
                                  : "must be 1-4, 2-4, 3-4, 4-4 or a count from 1 to 360";
}

std::string CheckAuthor(const std::string& text) { return AuthorProblem(text); }

// A decimal symbol the inputs can be read with: some text that no number
// holds (no digit, sign or blank) and that stays on its line.
std::string CheckDecimalSymbol(const std::string& text) {
  const bool usable = !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || byte < 0x20 ||
           byte == 0x7f;
  });
  return usable
             ? std::string()
             : "must be one or more characters without digits, signs, blanks or control characters";
}

std::string CheckAnswers(const std::string& text) {
  return text.find_first_not_of("yn") == std::string::npos ? std::string()
                                                           : "must be a string of y and n";
}

// A value that must be one of the names; the help's description lists them.
CLI::Validator OneOf(const std::vector<std::string>& names) {
  return CLI::IsMember(names).description("");
}

template <size_t N>
CLI::Validator OneOf(const std::array<std::string, N>& names) {
  return OneOf(std::vector<std::string>(names.begin(), names.end()));
}

// Help with one line an option: its name, the form of its value, and what
// it does (the allowed values are in the description).
class OneLineFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* opt) const override {
    return opt->get_type_size() == 0 ? std::string() : " " + opt->get_type_name();
  }
};

void DefineOptions(CLI::App& app, GenRequest& r) {
  app.formatter(std::make_shared<OneLineFormatter>());
  app.get_formatter()->column_width(32);
  app.add_option("--type", r.type, NamesInWords(TypeNames()))
      ->check(OneOf(TypeNames()))
      ->type_name("TYPE");
  app.add_option("--divisions", r.divisions, "16, 48, or N custom divisions (1 to 360)")
      ->check(CLI::Validator(
          [](std::string& t) { return t == "16" || t == "48" ? "" : CheckCount(t); }, ""))
      ->type_name("16|48|N");
  app.add_option("--segments", r.segments, "1-4, 2-4, 3-4, 4-4, or S custom segments (1 to 360)")
      ->check(CLI::Validator([](std::string& t) { return CheckSegments(t); }, ""))
      ->type_name("1-4|...|S");
  app.add_option("--size", r.size, "Size (radius) typed into the size box")->type_name("TEXT");
  app.add_option("--major", r.major,
                 "Torus major radius typed into its box (the Cylinder Joint's R)")
      ->type_name("TEXT");
  app.add_option("--tube", r.tube, "Torus tube radius typed into its box (the Cylinder Joint's r)")
      ->type_name("TEXT");
  app.add_option("--torus-kind", r.torusKind, "Torus kind: inside, outside or tube")
      ->check(OneOf(kTorusKinds))
      ->type_name("KIND");
  auto* winding =
      app.add_option("--winding", r.winding, "BFC winding: cw, ccw, certify or nocertify")
          ->check(OneOf(kWindings))
          ->type_name("W");
  app.add_option("--winding-text", r.windingText, "A text typed into the winding box (no BFC line)")
      ->type_name("TEXT")
      ->excludes(winding);
  app.add_flag("--rlz", r.rlz, "Remove leading zeros");
  app.add_flag("--library-conventions", r.libraryConventions,
               "Current library conventions: today's header and names");
  app.add_flag("--pov", r.pov, "POV enhanced torus");
  app.add_flag("--tangent-ends", r.tangentEnds,
               "Original style cyli and cones off: open ends on the tangent");
  auto* autoReduce =
      app.add_flag("--auto-reduce", r.autoReduce, "Reduce file names without asking");
  app.add_flag("--no-reduce", r.noReduce, "Never reduce file names")->excludes(autoReduce);
  app.add_flag("--clines-ref", r.clinesRef, "Reference lines for conditional lines");
  app.add_flag("--display-origin", r.displayOrigin, "Display origin in renderer");
  app.add_option("--author", r.author,
                 "Author (default: the Author setting of the window, else Quillon; one line of at "
                 "most 65 characters)")
      ->check(CLI::Validator([](std::string& t) { return CheckAuthor(t); }, ""))
      ->type_name("TEXT");
  app.add_option("--decimal-symbol", r.decimalSymbol,
                 "The locale's decimal symbol (default: the locale's)")
      ->check(CLI::Validator([](std::string& t) { return CheckDecimalSymbol(t); }, ""))
      ->type_name("TEXT");
  app.add_option("--answers", r.answers, "Answers to reduction prompts, one y or n each")
      ->check(CLI::Validator([](std::string& t) { return CheckAnswers(t); }, ""))
      ->type_name("YN");
  auto* file =
      app.add_option("-o", r.outputFile, "Write the file as saving does (- standard output)")
          ->type_name("FILE");
  auto* dir = app.add_option("-d", r.outputDir,
                             "Write into DIR under the derived file name (made when missing)")
                  ->type_name("DIR")
                  ->excludes(file);
  app.add_flag("--name", r.nameOnly, "Print only the derived file name")
      ->excludes(file)
      ->excludes(dir);
  app.add_option("--batch", r.batch,
                 "Run each line of FILE (- standard input) as the options of one command")
      ->type_name("FILE");
  auto* fromName =
      app.add_option("--from-name", r.fromName,
                     "Make the file a library name stands for (1-4cyli.dat, 48\\1-4con109.dat)")
          ->type_name("NAME");
  for (const char* typed : {"--type", "--divisions", "--segments", "--size", "--major", "--tube",
                            "--torus-kind", "--auto-reduce", "--no-reduce", "--answers"})
    fromName->excludes(app.get_option(typed));
  app.add_flag("--older-names", r.olderNames,
               "Older library names: --from-name also reads the library's older names "
               "(4-4rin10.dat, 1-4edg.dat)")
      ->needs(fromName);
  app.add_flag("--list-types", r.listTypes,
               "Print the type table: name, stem, title, rules of use");
  app.set_version_flag("--version", VersionText("quillon-gen"),
                       "Print the program's name and version");
}

// The option that types a panel input.
const char* OptionOf(PanelInput input) {
  switch (input) {
    case PanelInput::Size: return "--size";
    case PanelInput::MajorRadius: return "--major";
    case PanelInput::TubeRadius: return "--tube";
    case PanelInput::TorusKind: return "--torus-kind";
  }
  return "";
}

// "16", "48" or a custom count.
ListChoice DivisionsChoice(const std::string& text) {
  if (text == "16" || text == "48") return {text == "16" ? 0 : 1};
  return {kCustomDivisionsEntry, *WholeNumber(text)};
}

// "1-4" to "4-4" or a custom count.
ListChoice SegmentsChoice(const std::string& text) {
  const int entry = IndexOf(kSegmentEntries, text);
  if (entry < 4) return {entry};
  return {kCustomSegmentsEntry, *WholeNumber(text)};
}

// How many options the command line gave, each time it gave one.
size_t OptionsGiven(const CLI::App& app) {
  size_t given = 0;
  for (const CLI::Option* option : app.get_options()) given += option->count();
  return given;
}

}  // namespace

int ExitStatus(Outcome outcome) {
  switch (outcome) {
    case Outcome::Done: return 0;
    case Outcome::RunFailed: return 1;
    case Outcome::Refused:
    case Outcome::UsageError: return 2;
  }
  return 1;
}

RequestParser::RequestParser()
    : app_(std::make_unique<CLI::App>(
          "quillon-gen: writes one LDraw primitive file, as the Quillon window's OK does.",
          "quillon-gen")) {
  DefineOptions(*app_, parsed_);
}

RequestParser::~RequestParser() = default;

std::optional<Outcome> RequestParser::Parse(int argc, char** argv, GenRequest& request) {
  parsed_ = GenRequest();
  try {
    app_->clear();
    app_->parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests end here too, successfully when printed.
    if (app_->exit(e) != 0) return Outcome::UsageError;
    return StandardOutputWritten("quillon-gen") ? Outcome::Done : Outcome::RunFailed;
  }
  // A batch's lines hold the options of its commands.
  if (parsed_.batch && OptionsGiven(*app_) > 1) {
    std::cerr << "quillon-gen: --batch takes no other options\n";
    return Outcome::UsageError;
  }
  request = parsed_;
  return std::nullopt;
}

TypedInputs InputsOf(const GenRequest& r, const std::string& decimalSymbol) {
  TypedInputs in;
  if (r.type) in.type = FindPrimitiveType(*r.type)->index;
  if (r.divisions) in.divisions = DivisionsChoice(*r.divisions);
  if (r.segments) in.segments = SegmentsChoice(*r.segments);
  in.sizeText = r.size;
  in.majorRadiusText = r.major;
  in.tubeRadiusText = r.tube;
  if (r.torusKind) in.torusKind = IndexOf(kTorusKinds, *r.torusKind);
  if (r.winding) in.winding = WindingOfEntry(IndexOf(kWindings, *r.winding));
  if (r.windingText) in.winding = Winding::Typed;
  in.decimalSymbol = decimalSymbol;
  in.libraryConventions = r.libraryConventions;
  return in;
}

void ShowRefusal(const Refusal& refusal, Count16 type, PlatformServices& services) {
  if (!refusal.unused) {
    services.ShowMessage(refusal.message);
    return;
  }
  std::cerr << "quillon-gen: " << OptionOf(*refusal.unused) << " does not apply to the type "
            << FindPrimitiveType(type)->caption << "\n";
}

RunMarks MarksOf(const GenRequest& r) {
  RunMarks marks;
  marks.removeLeadingZeros = r.rlz;
  marks.oldStyleCylinders = !r.tangentEnds;
  marks.pov = r.pov;
  marks.displayOrigin = r.displayOrigin;
  marks.autoReduce = r.autoReduce;
  marks.noReduce = r.noReduce;
  marks.libraryConventions = r.libraryConventions;
  return marks;
}

}  // namespace quillon::cli
