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

int WriteResult(const Form1& form, const GenRequest& request) {
  const std::string& text = form.RichTextBox.Text();
  if (request.nameOnly) {
    std::cout << form.State.PrimFileName << '\n';
    return kExitOk;
  }
  std::string error;
  if (request.outputFile) {
    if (!WriteFileAtomically(*request.outputFile, text + "\r\n", error)) {
      std::cerr << "quillon-gen: " << error << '\n';
      return kExitRunFailed;
    }
    return kExitOk;
  }
  if (request.outputDir) {
    const std::string& name = form.State.PrimFileName;
    if (!IsPlainFileName(name)) {
      std::cerr << "quillon-gen: the derived name \"" << name << "\" is not a plain file name\n";
      return kExitRunFailed;
    }
    const std::string path = (std::filesystem::path(*request.outputDir) / name).string();
    if (!WriteFileAtomically(path, text + "\r\n", error)) {
      std::cerr << "quillon-gen: " << error << '\n';
      return kExitRunFailed;
    }
    return kExitOk;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitRunFailed;
}

int Generate(int argc, char** argv) {
  GenRequest request;
  if (const std::optional<int> code = ParseRequest(argc, argv, request)) return *code;

  const std::string quarter =
      request.decimalSymbol ? "0" + *request.decimalSymbol + "25" : LocaleQuarterFromEnvironment();
  GenServices services(request.answers, quarter);
  Form1 form(services);
  InitialiseGeneration(form);
  if (const std::optional<int> code = ApplyInputs(form, services, request)) return *code;

  if (!OkButton_Click(form)) return kExitRunFailed;
  return WriteResult(form, request);
}

}  // namespace

int main(int argc, char** argv) {
  // The window's logic reports its own failures; anything that still escapes
  // ends the command with a message rather than an abort.
  try {
    return Generate(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "quillon-gen: " << e.what() << '\n';
    return kExitRunFailed;
  }
}
