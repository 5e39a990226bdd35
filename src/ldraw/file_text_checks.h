// The checks of one file's own text, given its lines as they are read:
// header, BFC statements, the shape of each face and line, lines written
// twice, and (at the end) its line ends.
#pragma once

#include <string_view>

#include "ldraw/bfc_checks.h"
#include "ldraw/duplicate_lines.h"
#include "ldraw/header_checks.h"

namespace quillon::ldraw {

class FileTextChecks {
 public:
  // `file.text` may be left empty until Finish.
  explicit FileTextChecks(const CheckedFile& file);
  FileTextChecks(const FileTextChecks&) = delete;
  FileTextChecks& operator=(const FileTextChecks&) = delete;

  // Each line of the file's text in order, numbered as in the real file.
  void Line(const LdrawLine& line, const double* numbers);
  // `text`: all of the file's text. Every finding, as CheckFileText gives them.
  Diagnostics Finish(std::string_view text, Omitted* omitted);

 private:
  CheckedFile file_;
  Findings findings_;
  HeaderChecks header_;
  BfcChecks bfc_;
  DuplicateLines duplicates_;
};

}  // namespace quillon::ldraw
