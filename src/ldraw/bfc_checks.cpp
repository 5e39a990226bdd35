#include "ldraw/bfc_checks.h"

#include <string>

#include "ldraw/check_codes.h"
#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

bool IsWinding(std::string_view w) { return w == "CW" || w == "CCW"; }

// The statements the reader understands, as it reads them: CERTIFY [CW|CCW],
// NOCERTIFY, CW, CCW, INVERTNEXT, NOCLIP, CLIP [CW|CCW], CW|CCW CLIP.
bool IsStatement(const std::vector<std::string_view>& w) {
  const size_t n = w.size();
  if (n == 1) return w[0] == "CERTIFY" || w[0] == "NOCERTIFY" || IsWinding(w[0]) || w[0] == "INVERTNEXT" ||
                     w[0] == "NOCLIP" || w[0] == "CLIP";
  if (n == 2) return ((w[0] == "CERTIFY" || w[0] == "CLIP") && IsWinding(w[1])) || (IsWinding(w[0]) && w[1] == "CLIP");
  return false;
}

std::string OnLine(int line) { return "line " + std::to_string(line); }

}  // namespace

void BfcChecks::Line(std::string_view line, int number, bool drawing) {
  size_t pos = 0;
  const std::string_view type = NextField(line, pos);
  if (type.empty()) return;  // blank lines stand between nothing
  if (invertNextLine_ != 0 && type != "1")
    findings_.Add(invertNextLine_, Check::InvertnextTarget,
                  "INVERTNEXT is not followed by a type 1 line");
  invertNextLine_ = 0;
  drawingSeen_ = drawingSeen_ || drawing;
  if (type != "0" || NextField(line, pos) != "BFC") return;
  std::vector<std::string_view> words;
  for (std::string_view w = NextField(line, pos); !w.empty(); w = NextField(line, pos)) words.push_back(w);
  if (IsStatement(words)) Statement(words, number);
}

void BfcChecks::Statement(const std::vector<std::string_view>& w, int number) {
  if (w[0] == "CERTIFY") return Certify(w.size() == 2 ? w[1] : "CCW", number);
  if (w[0] == "NOCERTIFY") return NoCertify(number);
  if (w[0] == "INVERTNEXT") invertNextLine_ = number;
  statements_.push_back(number);
}

void BfcChecks::Certify(std::string_view winding, int number) {
  if (drawingSeen_)
    findings_.Add(number, Check::BfcLateCertify, "CERTIFY after the first drawing line");
  if (noCertifyLine_ != 0)
    findings_.Add(number, Check::BfcConflict,
                  "CERTIFY in a file that says NOCERTIFY on " +
                      OnLine(findings_.FileLine(noCertifyLine_)));
  if (certifyLine_ == 0) {
    certifyLine_ = number;
    clockwise_ = winding == "CW";
  } else if (clockwise_ != (winding == "CW")) {
    findings_.Add(number, Check::BfcConflict,
                  "CERTIFY " + std::string(winding) + " after CERTIFY " +
                      (clockwise_ ? "CW" : "CCW") + " on " +
                      OnLine(findings_.FileLine(certifyLine_)));
  }
}

void BfcChecks::NoCertify(int number) {
  findings_.Add(number, Check::BfcNocertify, "the file is not BFC certified");
  if (certifyLine_ != 0 && noCertifyLine_ == 0)
    findings_.Add(number, Check::BfcConflict,
                  "NOCERTIFY in a file that says CERTIFY on " +
                      OnLine(findings_.FileLine(certifyLine_)));
  if (noCertifyLine_ == 0) noCertifyLine_ = number;
}

void BfcChecks::Finish() {
  if (invertNextLine_ != 0)
    findings_.Add(invertNextLine_, Check::InvertnextTarget,
                  "INVERTNEXT is not followed by a type 1 line");
  if (file_.headerChecks && certifyLine_ == 0 && noCertifyLine_ == 0)
    findings_.Add(0, Check::BfcMissing, "no 0 BFC CERTIFY or 0 BFC NOCERTIFY line");
  if (certifyLine_ != 0 && noCertifyLine_ == 0) return;
  for (int line : statements_)
    findings_.Add(line, Check::BfcInUncertified, "BFC statement in a file that is not certified");
}

}  // namespace quillon::ldraw
