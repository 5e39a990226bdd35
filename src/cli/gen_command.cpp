#include "cli/gen_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <variant>

#include "cli/gen_services.h"
#include "cli/type_list.h"
#include "generation/bodies/reference_lines.h"
#include "generation/engine.h"
#include "generation/names/file_names.h"
#include "generation/names/primitive_naming.h"
#include "generation/numbers/number_text.h"
#include "panel/describe_primitive.h"
#include "panel/panel_values.h"
#include "settings/author_setting.h"
#include "toolkit/atomic_file.h"
#include "toolkit/output_buffer.h"
#include "toolkit/path_text.h"
#include "toolkit/streamed_file.h"

namespace quillon::cli {
namespace {

// Standard output may be a full disk or a closed pipe: a text that does not
// reach it is a failure like any other write.
Outcome WriteStandardOutput(std::initializer_list<std::string_view> pieces) {
  errno = 0;
  bool written = true;
  for (std::string_view text : pieces)
    written = written && std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return Outcome::Done;
  return Failed(std::string("cannot write standard output: ") +
                std::strerror(errno != 0 ? errno : EIO));
}

Outcome StandardOutputFailed(int error) {
  return Failed(std::string("cannot write standard output: ") + std::strerror(error));
}

// "-o -" writes to standard output what "-o FILE" writes into the file.
Outcome WriteFile(const std::string& path, const std::string& text, DurableFiles* files) {
  if (path == "-") return WriteStandardOutput({text, "\r\n"});
  StreamedFile file(path, files);
  file.Write(text);
  file.Write("\r\n");
  std::string error;
  return file.Finish(error) ? Outcome::Done : Failed(error);
}

// The folder -d names is made, with its parents, when it is missing.
Outcome WriteIntoFolder(const std::string& folder, const std::string& name, const std::string& text,
                        DurableFiles* files) {
  if (!IsPlainFileName(name))
    return Failed("the derived name \"" + name + "\" is not a plain file name");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Failed("cannot create the folder " + folder + ": " + error.message());
  return WriteFile(NameOf(PathOf(folder) / PathOf(name)), text, files);
}

Outcome WriteResult(const std::string& text, const std::string& name, const GenRequest& request,
                    DurableFiles* files) {
  if (request.nameOnly) return WriteStandardOutput({name, "\n"});
  if (request.outputFile) return WriteFile(*request.outputFile, text, files);
  if (request.outputDir) return WriteIntoFolder(*request.outputDir, name, text, files);
  return WriteStandardOutput({text});
}

// The window's question, which names the window's options menu; here the
// options that answer it for good take its place.
std::string CommandLinePromptText(const std::string& candidate) {
  std::string text = ReductionPromptText(candidate);
  const std::string_view menu = "in the options menu";
  if (const size_t at = text.find(menu); at != std::string::npos)
    text.replace(at, menu.size(), "with --auto-reduce or --no-reduce");
  return text;
}

// The text goes out as it is made where its destination is known before the
// run and nothing is done to the whole text after it: to standard output
// and to the file -o names. A run that fails leaves a file as it was; on
// standard output only what filled the buffer before the failure is out.
bool Streams(const GenRequest& request) {
  return !request.nameOnly && !request.outputDir && !request.clinesRef;
}

// The run's output kept whole; messages and questions through the services.
class TextReport : public RunReport {
 public:
  explicit TextReport(PlatformServices& services) : services_(services) {}

  void Append(const std::string& block) override { text.append(block); }
  void ExpectOutput(size_t bytes) override { text.reserve(bytes); }
  void ShowMessage(const std::string& message) override { services_.ShowMessage(message); }
  bool ReduceFileName(const std::string& candidate) override {
    return services_.AskYesNo(CommandLinePromptText(candidate), kReductionPromptTitle) ==
           kAnswerYes;
  }

  std::string text;

 private:
  PlatformServices& services_;
};

// The run's output sent on through a buffer of fixed size as it is made;
// messages and questions through the services.
class StreamedReport : public RunReport {
 public:
  StreamedReport(PlatformServices& services, const GenRequest& request, DurableFiles* files)
      : services_(services), toFile_(request.outputFile.has_value()) {
    if (toFile_ && *request.outputFile != "-") {
      file_.emplace(*request.outputFile, files);
    } else {
      std::fflush(stdout);  // what stdio holds goes first
      standardOutput_.emplace(1);
    }
  }

  void Append(const std::string& block) override { Write(block); }
  void ShowMessage(const std::string& message) override { services_.ShowMessage(message); }
  bool ReduceFileName(const std::string& candidate) override {
    return services_.AskYesNo(CommandLinePromptText(candidate), kReductionPromptTitle) ==
           kAnswerYes;
  }

  // The text complete: a file gets its last line end, as -o writes it.
  Outcome Finish() {
    if (toFile_) Write("\r\n");
    if (file_) {
      std::string error;
      return file_->Finish(error) ? Outcome::Done : Failed(error);
    }
    const int error = standardOutput_->Flush();
    return error == 0 ? Outcome::Done : StandardOutputFailed(error);
  }

 private:
  void Write(std::string_view text) {
    if (file_)
      file_->Write(text);
    else
      standardOutput_->Write(text);
  }

  PlatformServices& services_;
  bool toFile_;
  std::optional<StreamedFile> file_;
  std::optional<OutputBuffer> standardOutput_;
};

// The description the request's inputs make through the panel's rules.
std::optional<Outcome> ReadDescription(const GenRequest& request, const std::string& decimalSymbol,
                                       PlatformServices& services,
                                       PrimitiveDescription& description) {
  const TypedInputs inputs = InputsOf(request, decimalSymbol);
  const Described described = DescribePrimitive(inputs);
  if (const Refusal* refusal = std::get_if<Refusal>(&described)) {
    ShowRefusal(*refusal, inputs.type, services);
    return Outcome::Refused;
  }
  description = std::get<PrimitiveDescription>(described);
  description.marks = MarksOf(request);
  description.author = request.author ? *request.author : AuthorSetting(services);
  return std::nullopt;
}

// What a refused name needs: the other conventions setting, Older library
// names, or both; empty when nothing makes it.
std::string WhatMakesName(const std::string& name, bool conventions, bool older,
                          const std::string& author) {
  const std::string other =
      conventions ? " under Current Library Conventions" : " without Current Library Conventions";
  if (DescriptionOfName(name, !conventions, author, older)) return other;
  if (older) return {};
  if (DescriptionOfName(name, conventions, author, true))
    return " without --older-names (Older library names)";
  if (!conventions && DescriptionOfName(name, true, author, true))
    return " without --older-names (Older library names) and Current Library Conventions";
  return {};
}

// The description a library name stands for, with the request's options on
// it; a name Quillon cannot make under the request's conventions setting is
// refused.
std::optional<Outcome> ReadNamedDescription(const GenRequest& request, PlatformServices& services,
                                            PrimitiveDescription& description) {
  const std::string author = request.author ? *request.author : AuthorSetting(services);
  const bool conventions = request.libraryConventions, older = request.olderNames;
  const std::optional<NamedDescription> named =
      DescriptionOfName(*request.fromName, conventions, author, older);
  if (!named) {
    std::cerr << "quillon-gen: \"" << *request.fromName << "\" is no name Quillon can make"
              << WhatMakesName(*request.fromName, conventions, older, author) << "\n";
    return Outcome::Refused;
  }
  description = named->description;
  // The name decides the fraction's reduction; every other mark is the request's.
  RunMarks marks = MarksOf(request);
  marks.autoReduce = description.marks.autoReduce;
  marks.noReduce = description.marks.noReduce;
  description.marks = marks;
  description.winding = InputsOf(request, ".").winding.value_or(description.winding);
  return std::nullopt;
}

Outcome Generate(const GenRequest& request, DurableFiles* files) {
  const std::string quarter =
      request.decimalSymbol ? "0" + *request.decimalSymbol + "25" : LocaleQuarterFromEnvironment();
  GenServices gen(request.answers, quarter);
  PlatformServices& services = gen;
  // The decimal symbol is the one in 0.25 as the locale writes it.
  const std::string decimalSymbol = LocaleDecimalSymbol(services.LocaleQuarterText());
  PrimitiveDescription description;
  // A name's inputs are numbers with the point, whatever the locale.
  const std::string runSymbol = request.fromName ? std::string(".") : decimalSymbol;
  if (const std::optional<Outcome> ended =
          request.fromName ? ReadNamedDescription(request, services, description)
                           : ReadDescription(request, decimalSymbol, services, description))
    return *ended;
  if (const std::optional<std::string> refusal = RunRefusal(description)) {
    services.ShowMessage(*refusal);
    return Outcome::Refused;
  }
  const RunSettings settings = PanelRunSettings(description, runSymbol);
  RunState state;
  if (Streams(request)) {
    StreamedReport report(services, request, files);
    const RunResult result = RunGeneration(description, settings, state, report);
    if (result.outcome != RunOutcome::Completed) return Outcome::RunFailed;
    return report.Finish();
  }
  TextReport report(services);
  const RunResult result = RunGeneration(description, settings, state, report);
  if (result.outcome != RunOutcome::Completed) return Outcome::RunFailed;
  if (request.clinesRef)
    if (std::optional<std::string> text = WithCLinesRef(report.text))
      report.text = std::move(*text);
  return WriteResult(report.text, result.fileName, request, files);
}

}  // namespace

Outcome Failed(const std::string& message) {
  std::cerr << "quillon-gen: " << message << '\n';
  return Outcome::RunFailed;
}

Outcome RunGenCommand(int argc, char** argv, RequestParser& parser, BatchRunner batch,
                      DurableFiles* files) {
  GenRequest request;
  if (const std::optional<Outcome> ended = parser.Parse(argc, argv, request)) return *ended;
  if (request.batch) {
    if (batch) return batch(*request.batch, parser);
    std::cerr << "quillon-gen: --batch cannot be used in a batch line\n";
    return Outcome::UsageError;
  }
  if (request.listTypes) return WriteStandardOutput({TypeListText()});
  return Generate(request, files);
}

}  // namespace quillon::cli
