// What a quillon-gen command asks for, and the panel's inputs it types.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "generation/types/primitive_description.h"
#include "panel/typed_inputs.h"
#include "toolkit/platform_services.h"

namespace CLI {
class App;
}

namespace quillon::cli {

struct GenRequest {
  std::optional<std::string> type, divisions, segments, size, major, tube, torusKind;
  std::optional<std::string> winding, windingText;
  bool rlz = false, libraryConventions = false, pov = false, tangentEnds = false,
       autoReduce = false, noReduce = false, clinesRef = false, displayOrigin = false;
  std::optional<std::string> author;  // else the settings file's, else "Quillon"
  std::optional<std::string> decimalSymbol;
  std::string answers;
  std::optional<std::string> outputFile, outputDir;
  std::optional<std::string> fromName;  // --from-name NAME: the inputs a library name stands for
  bool olderNames = false;  // --older-names: NAME may be one of the library's older names
  bool nameOnly = false;
  std::optional<std::string> batch;  // --batch FILE: the commands of a file ("-": standard input)
  bool listTypes = false;
};

// How a command ends; its exit status follows from this alone.
enum class Outcome {
  Done,        // the file written or printed, or the help shown
  RunFailed,   // the run or the writing of its file failed
  Refused,     // the panel refused a value, the type does not use an option, or the
               // type cannot be made with the divisions and fraction
  UsageError,  // the command line itself is wrong
};

int ExitStatus(Outcome outcome);

// Parses command lines. Its options are defined once, so a batch pays for
// them once, not once a line; each parse starts from an empty request.
class RequestParser {
 public:
  RequestParser();
  ~RequestParser();
  RequestParser(const RequestParser&) = delete;
  RequestParser& operator=(const RequestParser&) = delete;

  // Parses `argv`. Returns how the command ends when it ends here (help,
  // version, or a usage error reported on standard error), nothing to go on.
  std::optional<Outcome> Parse(int argc, char** argv, GenRequest& request);

 private:
  std::unique_ptr<CLI::App> app_;
  GenRequest parsed_;  // what the options write into
};

// The panel's inputs the request sets, numbers in `decimalSymbol`; the panel's
// rules apply them (DescribePrimitive).
TypedInputs InputsOf(const GenRequest& request, const std::string& decimalSymbol);

// Shows why the inputs were refused: an option the type does not use on
// standard error, a refused value's message through `services`.
void ShowRefusal(const Refusal& refusal, Count16 type, PlatformServices& services);

// The option marks a run of the request reads: those it names set, every
// other in the state the window starts with.
RunMarks MarksOf(const GenRequest& request);

}  // namespace quillon::cli
