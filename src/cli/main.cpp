// quillon-gen: the generator without the window. It starts the main window's
// logic as the window does, applies the command's inputs in a fixed order,
// presses OK and writes the result.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "cli/gen_options.h"
#include "cli/gen_services.h"
#include "toolkit/atomic_file.h"
#include "shell/form1.h"
#include "shell/run_command.h"

namespace {

using namespace quillon;
using namespace quillon::cli;

Outcome Failed(const std::string& message) {
  std::cerr << "quillon-gen: " << message << '\n';
  return Outcome::RunFailed;
}

// Standard output may be a full disk or a closed pipe: a text that does not
// reach it is a failure like any other write.
Outcome WriteStandardOutput(std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return Outcome::Done;
  return Failed(std::string("cannot write standard output: ") +
                std::strerror(errno != 0 ? errno : EIO));
}

Outcome WriteFile(const std::string& path, const std::string& text) {
  std::string error;
  return WriteFileAtomically(path, {text, "\r\n"}, error) ? Outcome::Done : Failed(error);
}

// The folder -d names is made, with its parents, when it is missing.
Outcome WriteIntoFolder(const std::string& folder, const std::string& name,
                        const std::string& text) {
  if (!IsPlainFileName(name))
    return Failed("the derived name \"" + name + "\" is not a plain file name");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Failed("cannot create the folder " + folder + ": " + error.message());
  return WriteFile((std::filesystem::path(folder) / name).string(), text);
}

Outcome WriteResult(const Form1& form, const GenRequest& request) {
  const std::string& text = form.RichTextBox.Text();
  if (request.nameOnly) return WriteStandardOutput(form.State.PrimFileName + "\n");
  if (request.outputFile) return WriteFile(*request.outputFile, text);
  if (request.outputDir) return WriteIntoFolder(*request.outputDir, form.State.PrimFileName, text);
  return WriteStandardOutput(text);
}

Outcome Generate(int argc, char** argv) {
  GenRequest request;
  if (const std::optional<Outcome> ended = ParseRequest(argc, argv, request)) return *ended;

  const std::string quarter =
      request.decimalSymbol ? "0" + *request.decimalSymbol + "25" : LocaleQuarterFromEnvironment();
  GenServices services(request.answers, quarter);
  Form1 form(services);
  InitialiseGeneration(form);
  if (const std::optional<Outcome> ended = ApplyInputs(form, request)) return *ended;

  if (RefuseRun(form)) return Outcome::Refused;
  if (!OkButton_Click(form)) return Outcome::RunFailed;
  return WriteResult(form, request);
}

}  // namespace

int main(int argc, char** argv) {
  // A file half written when the command is ended leaves no temporary file.
  RemoveTemporaryFileOnTermination();
  // The window's logic reports its own failures; anything that still escapes
  // ends the command with a message rather than an abort.
  try {
    return ExitStatus(Generate(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "quillon-gen: " << e.what() << '\n';
    return ExitStatus(Outcome::RunFailed);
  }
}
