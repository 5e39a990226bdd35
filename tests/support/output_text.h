// The text of generated files as the output box and quillon-gen hold it:
// lines ended by CR LF, the common header and the trailer.
#pragma once

#include <initializer_list>
#include <string>

namespace quillon::testing {

// Joins lines with CR LF, each line ended by one, as the output box holds them.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The common header of a generated file (author "Quillon") and its trailer.
inline std::string FileHeader(const char* title, const char* name,
                              const char* bfc = "0 BFC CERTIFY CCW") {
  return Lines({title, name, "0 Author: Quillon", "0 Unofficial Primitive", "", bfc, ""});
}
inline const std::string kTrailer = Lines({"", "0 end of file ", ""});

}  // namespace quillon::testing
