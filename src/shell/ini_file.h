// Access to one section of one INI file at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform_services.h"

namespace quillon {

class IniFile {
 public:
  explicit IniFile(PlatformServices& services);

  void SetFile(std::string_view name);
  const std::string& File() const { return path_; }
  void SetSection(std::string_view name);
  std::string Section() const;

  std::string Entry(std::string_view key);
  std::string GetString(std::string_view key, std::string_view defaultText,
                        std::optional<std::string_view> section = std::nullopt,
                        std::optional<std::string_view> file = std::nullopt);
  int16_t PutString(std::string_view key, std::string_view value,
                    std::optional<std::string_view> section = std::nullopt,
                    std::optional<std::string_view> file = std::nullopt);
  int16_t DeleteSection(std::optional<std::string_view> section = std::nullopt);

 private:
  PlatformServices& services_;
  std::string path_;
  std::string section_;
};

}  // namespace quillon
