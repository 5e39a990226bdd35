// The BFC rules of one file (the Back Face Culling Language Extension): a
// file is certified by a CERTIFY before its first drawing line and no
// NOCERTIFY; an INVERTNEXT applies to the type 1 line right after it.
#pragma once

#include <vector>

#include "ldraw/checked_lines.h"

namespace quillon::ldraw {

class BfcChecks {
 public:
  BfcChecks(const CheckedFile& file, Findings& findings) : file_(file), findings_(findings) {}

  // Every line of the text, in order, `number` within it.
  void Line(const LdrawLine& line, int number);
  void Finish();

 private:
  void Statement(const LdrawLine& line, int number);
  void Certify(BfcWord winding, int number);
  void NoCertify(int number);

  const CheckedFile& file_;
  Findings& findings_;
  bool drawingSeen_ = false;
  int certifyLine_ = 0, noCertifyLine_ = 0;
  bool clockwise_ = false;       // the first CERTIFY's winding
  int invertNextLine_ = 0;       // an INVERTNEXT still waiting for its type 1 line
  std::vector<int> statements_;  // CW, CCW, CLIP, NOCLIP, INVERTNEXT: meaningless unless certified
};

}  // namespace quillon::ldraw
