#include "cli/gen_batch.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "cli/batch_lines.h"
#include "cli/batch_words.h"
#include "cli/gen_command.h"
#include "cli/line_prefix.h"
#include "toolkit/file_access.h"
#include "toolkit/streamed_file.h"

namespace quillon::cli {
namespace {

// The outcome with the higher exit status.
Outcome Worse(Outcome a, Outcome b) { return ExitStatus(b) > ExitStatus(a) ? b : a; }

// Runs one command line's words as a command of its own would run.
Outcome RunWords(std::vector<std::string> words, RequestParser& parser, DurableFiles& files) {
  words.insert(words.begin(), "quillon-gen");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  try {
    return RunGenCommand(static_cast<int>(words.size()), argv.data(), parser, nullptr, &files);
  } catch (const std::exception& e) {
    return Failed(e.what());
  }
}

Outcome RunLine(const std::string& line, size_t number, RequestParser& parser,
                DurableFiles& files) {
  std::string error;
  const auto words = SplitWords(line, error);
  if (words && words->empty()) return Outcome::Done;  // blank or a comment
  const std::string label = "line " + std::to_string(number) + ": ";
  PrefixedErrors prefixed(label);
  files.SetLabel(label);
  if (words) return RunWords(*words, parser, files);
  std::cerr << "quillon-gen: " << error << '\n';
  return Outcome::UsageError;
}

// Puts the files written since the last time in place together; a file
// that cannot be is reported under its line.
Outcome PutInPlace(DurableFiles& files) {
  Outcome worst = Outcome::Done;
  for (const DurableFiles::Failure& failure : files.Commit()) {
    PrefixedErrors prefixed(failure.label);
    worst = Worse(worst, Failed(failure.message));
  }
  return worst;
}

}  // namespace

// The lines' files are made durable together and only then replace their
// targets, a group at a time.
Outcome RunBatch(std::istream& lines, RequestParser& parser) {
  Outcome worst = Outcome::Done;
  DurableFiles files;
  size_t number = 0;
  std::string line;
  LineRead read;
  while ((read = ReadBatchLine(lines, line)) == LineRead::Line) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a CR LF file
    worst = Worse(worst, RunLine(line, number, parser, files));
    if (files.Full()) worst = Worse(worst, PutInPlace(files));
  }
  worst = Worse(worst, PutInPlace(files));
  // A batch that cannot be read to its end is a usage error, as one that
  // cannot be opened.
  if (read == LineRead::TooLong) {
    std::cerr << "quillon-gen: line " << number + 1 << " of the batch is longer than "
              << kMaxBatchLineBytes << " bytes; it and the lines after it are not run\n";
    return Worse(worst, Outcome::UsageError);
  }
  if (read == LineRead::Failed) {
    std::cerr << "quillon-gen: cannot read the batch past line " << number << '\n';
    return Worse(worst, Outcome::UsageError);
  }
  return worst;
}

Outcome RunBatchFile(const std::string& path, RequestParser& parser) {
  if (path == "-") return RunBatch(std::cin, parser);
  if (FileFacts info; ExamineFile(path, info) == 0 && info.kind == FileKind::Folder) {
    std::cerr << "quillon-gen: cannot read the batch " << path << ": it is a folder\n";
    return Outcome::UsageError;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "quillon-gen: cannot read the batch " << path << ": " << std::strerror(errno)
              << '\n';
    return Outcome::UsageError;
  }
  return RunBatch(file, parser);
}

}  // namespace quillon::cli
