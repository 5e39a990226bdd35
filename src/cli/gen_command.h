// One quillon-gen command, from its command line to its outcome: what
// main() runs, and what a batch runs for each of its lines.
#pragma once

#include <string>

#include "cli/gen_options.h"

namespace quillon {
class DurableFiles;
}

namespace quillon::cli {

// What runs the commands of a --batch file (RunBatchFile, gen_batch.h).
using BatchRunner = Outcome (*)(const std::string& path, RequestParser& parser);

// Runs the command `argv` (argv[0] the program's name), parsed by `parser`:
// the file written or printed, every message on standard error; a --batch
// through `batch`, which a batch line has none of (it may not start a
// batch). With `files`, a file it writes is put in place when they are.
Outcome RunGenCommand(int argc, char** argv, RequestParser& parser, BatchRunner batch,
                      DurableFiles* files = nullptr);

// Prints "quillon-gen: <message>" on standard error; RunFailed.
Outcome Failed(const std::string& message);

}  // namespace quillon::cli
