// The checks of a part file's own text, given its lines as the model reads
// them: the file's, or each embedded file's on its own (numbered as in the
// whole file), and for a file named as a Quillon primitive its geometry,
// gathered for the comparison with what Quillon writes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ldraw/code_selection.h"
#include "ldraw/file_text_checks.h"
#include "ldraw/line_reader.h"
#include "ldraw/mpd.h"
#include "ldraw/primitive_compare.h"
#include "ldraw/report.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

// Whether a file's name ends in .dat (in any case): a part file, held to
// the library's rules.
bool IsPartFileName(const std::string& name);

class PartTextChecks : public LineSink {
 public:
  // `text`: what is judged of the file as read; `path`: as findings show
  // it; `judgedPath`: where the file is judged to lie (its name and library
  // folder); `primitives`: as PartChecks has them, kept by reference.
  PartTextChecks(const std::vector<GeneratedPrimitives*>& primitives, std::string_view text,
                 const std::string& path, const std::string& judgedPath,
                 const CodeSelection& selection);
  void Line(const LdrawLine& line, const double* numbers) override;
  // After the last line: adds the findings, in the order found, to `out`.
  void Finish(Report& out);
  // The checked file's own name ("3001.dat", no folder).
  const std::string& FileName() const { return file_.fileName; }

 private:
  void Start(bool mpd);
  void Checked(const LdrawLine& line, const double* numbers);
  void Marker(MpdMarker marker, const LdrawLine& line);
  void Close(size_t end);
  void ComparePrimitives(Report& out);

  const std::vector<GeneratedPrimitives*>& primitives_;
  std::string_view text_;  // what is judged
  CheckedFile file_;       // the file as a whole; an embedded file's own made from it
  bool started_ = false, mpd_ = false;
  std::vector<LdrawLine> blanks_;         // before the first line that is not blank
  std::unique_ptr<FileTextChecks> open_;  // the file whose lines come now
  size_t openStart_ = 0;                  // where its text starts
  std::vector<double> cut_;               // the numbers of a line the end cuts
  Diagnostics found_;
  Omitted omitted_;
  // A file named as a primitive: what the first of the checks' ways of
  // writing it that makes it writes, and its lines for the comparison.
  size_t firstMade_ = 0;
  std::optional<std::string> made_;
  std::unique_ptr<ComparedLines> compared_;
};

}  // namespace quillon::ldraw
