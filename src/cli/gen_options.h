// What a quillon-gen command asks for, and how it is applied to the main
// window's logic: in one fixed order, as a user would set the window.
#pragma once

#include <optional>
#include <string>

#include "shell/form1.h"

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
  bool nameOnly = false;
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

// Parses the command line. Returns how the command ends when it ends here
// (help, or a usage error reported on standard error), nothing to go on.
std::optional<Outcome> ParseRequest(int argc, char** argv, GenRequest& request);

// Applies the inputs, option marks and author of the request to a started
// form, in a fixed order. Returns Refused when an input is refused (its
// message already shown), nothing to go on.
std::optional<Outcome> ApplyInputs(Form1& form, const GenRequest& request);

}  // namespace quillon::cli
