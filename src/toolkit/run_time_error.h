// The error that a failing operation raises. Handlers either catch it and show
// their own message (when errors are captured) or let it travel to the caller.
#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace quillon
