// What the file checks share: a drawing line read as the model's reader
// reads it, and the list their findings go to.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ldraw/check_codes.h"
#include "ldraw/checked_file.h"
#include "ldraw/diagnostic.h"
#include "ldraw/line_reader.h"

namespace quillon::ldraw {

// A drawing line as the checks take it: its numbers with -0 as 0.
struct DrawingLine {
  int type = 0;  // 1 to 5
  int64_t colour = 0;
  std::array<double, 12> v{};  // the numbers after the colour: 12, 6, 9, 12 or 12 of them
  std::string_view name;       // type 1: the referenced file as written
  std::string_view text;       // the line, for the digits its numbers are written with
};

// A line the reader understands as one of type 1 to 5, with its numbers.
DrawingLine DrawingLineOf(const LdrawLine& line, const double* numbers);

// Whether two points, given as the fields a line writes them with, lie
// closer than `distance` (a power of ten from 1 down to 1e-18), compared on
// the exact decimals written: 1.0001 and 1.0002 are 0.0001 apart. Numbers
// written with an exponent or more than 18 decimals are compared as doubles.
bool CloserThan(const std::string_view* a, const std::string_view* b, int decimalsOfDistance);
// The same for corners `i` and `j` of a line (0-based), the doubles first.
bool CloserThan(const DrawingLine& line, int i, int j, int decimalsOfDistance);

// A type 1 to 5 line with the fields its type needs; none for any other
// line and for one the reader refuses.
std::optional<DrawingLine> ReadDrawingLine(std::string_view line);

class Findings {
 public:
  explicit Findings(const CheckedFile& file) : file_(file) {}
  // `line`: the line's number within the checked text; 0 for the file as a whole.
  void Add(int line, Severity severity, const char* code, std::string message);
  // The same with the code's own severity (check_codes.h).
  void Add(int line, Check check, std::string message) {
    const CheckCode& c = CodeOf(check);
    Add(line, c.severity, c.code.data(), std::move(message));
  }
  // The real file's number of a line of the text, for messages that name one.
  int FileLine(int line) const { return line == 0 ? 0 : file_.firstLine + line - 1; }
  Diagnostics Take();
  // Those past kMaxDiagnosticsPerFile of their code, counted only.
  const struct Omitted& Omitted() const { return omitted_; }

 private:
  const CheckedFile& file_;
  Diagnostics found_;
  struct Omitted omitted_;
  std::map<std::string_view, size_t> perCode_;
};

}  // namespace quillon::ldraw
