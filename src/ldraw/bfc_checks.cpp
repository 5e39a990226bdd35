#include "ldraw/bfc_checks.h"

#include <string>

#include "ldraw/check_codes.h"

namespace quillon::ldraw {
namespace {

std::string OnLine(int line) { return "line " + std::to_string(line); }

}  // namespace

void BfcChecks::Line(const LdrawLine& line, int number) {
  if (line.kind == LineKind::Blank) return;  // blank lines stand between nothing
  // The type as written: "01" or "+1" is no type 1 line here.
  if (invertNextLine_ != 0 && TypeField(line) != "1")
    findings_.Add(invertNextLine_, Check::InvertnextTarget,
                  "INVERTNEXT is not followed by a type 1 line");
  invertNextLine_ = 0;
  drawingSeen_ = drawingSeen_ || line.kind == LineKind::Drawing;
  if (line.kind == LineKind::Bfc) Statement(line, number);
}

void BfcChecks::Statement(const LdrawLine& line, int number) {
  if (line.bfc == BfcWord::Certify)
    return Certify(line.winding == BfcWord::None ? BfcWord::Ccw : line.winding, number);
  if (line.bfc == BfcWord::NoCertify) return NoCertify(number);
  if (line.bfc == BfcWord::InvertNext) invertNextLine_ = number;
  statements_.push_back(number);
}

void BfcChecks::Certify(BfcWord winding, int number) {
  if (drawingSeen_)
    findings_.Add(number, Check::BfcLateCertify, "CERTIFY after the first drawing line");
  if (noCertifyLine_ != 0)
    findings_.Add(number, Check::BfcConflict,
                  "CERTIFY in a file that says NOCERTIFY on " +
                      OnLine(findings_.FileLine(noCertifyLine_)));
  if (certifyLine_ == 0) {
    certifyLine_ = number;
    clockwise_ = winding == BfcWord::Cw;
  } else if (clockwise_ != (winding == BfcWord::Cw)) {
    findings_.Add(number, Check::BfcConflict,
                  "CERTIFY " + std::string(BfcWordText(winding)) + " after CERTIFY " +
                      BfcWordText(clockwise_ ? BfcWord::Cw : BfcWord::Ccw) + " on " +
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
