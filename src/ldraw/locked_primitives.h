// Quillon's primitives shared by threads: one generation at a time.
#pragma once

#include <mutex>

#include "ldraw/resolver.h"

namespace quillon::ldraw {

class LockedPrimitives : public GeneratedPrimitives {
 public:
  explicit LockedPrimitives(GeneratedPrimitives& inner) : inner_(inner) {}
  std::optional<std::string> Generate(std::string_view name) override {
    const std::lock_guard lock(mutex_);
    return inner_.Generate(name);
  }
  std::optional<std::string> BuiltIn(std::string_view name) override {
    return inner_.BuiltIn(name);
  }

 private:
  GeneratedPrimitives& inner_;
  std::mutex mutex_;
};

}  // namespace quillon::ldraw
