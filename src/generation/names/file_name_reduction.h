// The one question naming asks: whether a custom fraction's file name is to
// be reduced to a candidate. The run's report answers it for the window
// (a yes/no box) and for quillon-gen (its scripted answers).
#pragma once

#include <string>

namespace quillon {

class FileNameReduction {
 public:
  virtual ~FileNameReduction() = default;
  // Whether the file name should be reduced to `candidate`; asked only when
  // neither reduction option decides.
  virtual bool ReduceFileName(const std::string& candidate) = 0;
};

// Answers every question with no: the fraction stays as it is.
class NoReduction : public FileNameReduction {
 public:
  bool ReduceFileName(const std::string&) override { return false; }
};

}  // namespace quillon
