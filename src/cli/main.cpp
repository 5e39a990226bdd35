// quillon-gen: the generator without the window. It starts the main window's
// logic as the window does, applies the command's inputs in a fixed order,
// presses OK and writes the result; --batch does so for each line of a file.
#include <iostream>

#include "cli/gen_batch.h"
#include "cli/gen_command.h"
#include "toolkit/atomic_file.h"
#include "toolkit/program_start.h"

int main(int argc, char** argv) {
  using namespace quillon;
  ProgramStart start(argc, argv);
  // A file half written when the command is ended leaves no temporary file.
  RemoveTemporaryFileOnTermination();
  // The window's logic reports its own failures; anything that still escapes
  // ends the command with a message rather than an abort.
  try {
    cli::RequestParser parser;
    return cli::ExitStatus(
        cli::RunGenCommand(start.argc(), start.argv(), parser, cli::RunBatchFile));
  } catch (const std::exception& e) {
    std::cerr << "quillon-gen: " << e.what() << '\n';
    return cli::ExitStatus(cli::Outcome::RunFailed);
  }
}
