#include "ldraw/parsed_file.h"

#include "ldraw/limits.h"
#include "ldraw/quoted_text.h"
#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

constexpr CommandKind kKinds[] = {CommandKind::Reference, CommandKind::Reference,
                                  CommandKind::Line,      CommandKind::Triangle,
                                  CommandKind::Quad,      CommandKind::CondLine};

}  // namespace

void FileParser::Line(const LdrawLine& line, const double* numbers) {
  if (line.kind == LineKind::Blank) return;
  if (!titleSeen_) {
    titleSeen_ = true;
    const std::string_view title = Body(line);
    if (line.type == 0 && title.substr(0, 9) == "~Moved to") file_.movedTo = RestOfLine(title, 9);
  }
  // A line of type 1 to 5 ends the header even when it is not understood.
  drawn_ = drawn_ || line.type >= 1;
  if (line.kind == LineKind::NotUnderstood) return Refuse(line);
  if (line.kind == LineKind::Bfc) return Bfc(line);
  if (line.kind == LineKind::Drawing) Drawing(line, numbers);
}

void FileParser::Refuse(const LdrawLine& line) {
  if (file_.notUnderstood.size() < kMaxDiagnosticsPerFile)
    file_.notUnderstood.push_back(
        {line.number, QuoteForMessage(line.text), RefusalText(line.refusal)});
  else
    ++file_.moreNotUnderstood;
}

void FileParser::Drawing(const LdrawLine& line, const double* numbers) {
  Command c{kKinds[line.type]};
  c.line = line.number;
  c.colour = line.colour;
  for (int i = 0; i < NumbersOfType(line.type); ++i) c.f[i] = static_cast<float>(numbers[i]);
  if (line.type == 1) {
    c.name = static_cast<uint32_t>(file_.names.size());
    file_.names.emplace_back(line.rest);
  }
  file_.commands.push_back(c);
}

void FileParser::Bfc(const LdrawLine& line) {
  switch (line.bfc) {
    case BfcWord::Certify:
      // CERTIFY must come before the first drawing line; a late one
      // certifies nothing (the checker says so).
      if (drawn_) return;
      file_.certified = true;
      file_.clockwise = line.winding == BfcWord::Cw;
      return;
    case BfcWord::NoCertify: file_.certified = false; return;
    case BfcWord::Ccw:
    case BfcWord::Cw: return Add(CommandKind::Winding, line.number, line.bfc == BfcWord::Cw);
    case BfcWord::InvertNext: return Add(CommandKind::InvertNext, line.number);
    case BfcWord::NoClip: return Add(CommandKind::NoClip, line.number);
    case BfcWord::Clip:
      Add(CommandKind::Clip, line.number);
      if (line.winding != BfcWord::None)
        Add(CommandKind::Winding, line.number, line.winding == BfcWord::Cw);
      return;
    case BfcWord::None: return;
  }
}

void FileParser::Add(CommandKind kind, int number, bool clockwise) {
  Command c{kind};
  c.line = number;
  c.clockwise = clockwise;
  file_.commands.push_back(c);
}

ParsedFile ParseLdrawText(std::string_view text, int firstLine) {
  FileParser parser;
  ForEachLdrawLine(text, firstLine, [&](const LdrawLine& line, const double* numbers) {
    parser.Line(line, numbers);
  });
  return parser.Take();
}

}  // namespace quillon::ldraw
