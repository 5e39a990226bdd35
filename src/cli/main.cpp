// quillon-gen: the generator without the window. It starts the main window's
// logic as the window does, applies the command's inputs in a fixed order,
// presses OK and writes the result.
#include <cstdio>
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

Outcome WriteResult(const Form1& form, const GenRequest& request) {
  const std::string& text = form.RichTextBox.Text();
  if (request.nameOnly) {
    std::cout << form.State.PrimFileName << '\n';
    return Outcome::Done;
  }
  std::string error;
  if (request.outputFile) {
    if (!WriteFileAtomically(*request.outputFile, text + "\r\n", error)) {
      std::cerr << "quillon-gen: " << error << '\n';
      return Outcome::RunFailed;
    }
    return Outcome::Done;
  }
  if (request.outputDir) {
    const std::string& name = form.State.PrimFileName;
    if (!IsPlainFileName(name)) {
      std::cerr << "quillon-gen: the derived name \"" << name << "\" is not a plain file name\n";
      return Outcome::RunFailed;
    }
    const std::string path = (std::filesystem::path(*request.outputDir) / name).string();
    if (!WriteFileAtomically(path, text + "\r\n", error)) {
      std::cerr << "quillon-gen: " << error << '\n';
      return Outcome::RunFailed;
    }
    return Outcome::Done;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? Outcome::Done : Outcome::RunFailed;
}

Outcome Generate(int argc, char** argv) {
  GenRequest request;
  if (const std::optional<Outcome> ended = ParseRequest(argc, argv, request)) return *ended;

  const std::string quarter =
      request.decimalSymbol ? "0" + *request.decimalSymbol + "25" : LocaleQuarterFromEnvironment();
  GenServices services(request.answers, quarter);
  Form1 form(services);
  InitialiseGeneration(form);
  if (const std::optional<Outcome> ended = ApplyInputs(form, services, request)) return *ended;

  if (RefuseRun(form)) return Outcome::Refused;
  if (!OkButton_Click(form)) return Outcome::RunFailed;
  return WriteResult(form, request);
}

}  // namespace

int main(int argc, char** argv) {
  // The window's logic reports its own failures; anything that still escapes
  // ends the command with a message rather than an abort.
  try {
    return ExitStatus(Generate(argc, argv));
  } catch (const std::exception& e) {
    std::cerr << "quillon-gen: " << e.what() << '\n';
    return ExitStatus(Outcome::RunFailed);
  }
}
