// The library's header rules: a title of at most 64 characters, then
// Name:, Author:, !LDRAW_ORG and !LICENSE lines of the forms those rules
// give, the optional lines in their order, !HISTORY lines dated and signed;
// and the library's rules for a file's name.
#pragma once

#include <string>
#include <string_view>

#include "ldraw/checked_lines.h"

namespace quillon::ldraw {

inline constexpr size_t kTitleCharacters = 64;     // the header rules' limit, in characters
inline constexpr size_t kFileNameCharacters = 60;  // the library's requirements' limit

class HeaderChecks {
 public:
  HeaderChecks(const CheckedFile& file, Findings& findings) : file_(file), findings_(findings) {}

  // Every line of the text, in order, `number` within it.
  void Line(const LdrawLine& line, int number);
  // After the last line: what was never found.
  void Finish();

 private:
  void Title(const LdrawLine& line, int number);
  void Meta(std::string_view keyword, std::string_view rest, int number);
  void Name(std::string_view name, int number);
  void Author(std::string_view author, int number);
  void Type(std::string_view type, int number);
  void License(std::string_view license, int number);

  const CheckedFile& file_;
  Findings& findings_;
  void Order(std::string_view keyword, bool certify, int number);
  void History(std::string_view text, int number);
  void FileName();
  void TitlePrefix();

  bool titleSeen_ = false;
  bool moved_ = false;  // the title is "~Moved to ..."
  std::string title_;
  std::string_view type_;  // !LDRAW_ORG's type, without Unofficial_
  bool alias_ = false;     // !LDRAW_ORG names the Alias qualifier
  bool drawn_ = false;     // a drawing line was seen: the header is over
  int rank_ = 0;           // of the last header line, in the header's order
  bool orderReported_ = false;
  bool nameSeen_ = false, authorSeen_ = false, typeSeen_ = false, licenseSeen_ = false;
};

}  // namespace quillon::ldraw
