#include "toolkit/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace quillon {

bool StandardOutputWritten(std::string_view program, std::string_view what) {
  // Not cleared first: a write that failed before (an std::endl) set it.
  std::cout.flush();
  const bool written = !std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (written) return true;
  std::cerr << program << ": cannot write " << what << ": "
            << std::strerror(errno != 0 ? errno : EIO) << '\n';
  return false;
}

}  // namespace quillon
