// Extended attributes and POSIX ACLs for tests, through the system calls (an
// ACL is the xattr "system.posix_acl_access" in the kernel's own layout).
#pragma once

#include <sys/xattr.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillon::testing {

inline constexpr const char* kAccessAcl = "system.posix_acl_access";
inline constexpr const char* kDefaultAcl = "system.posix_acl_default";

// ACL entry tags as the kernel numbers them.
enum AclTag : uint16_t {
  kUserObj = 0x01,
  kUser = 0x02,
  kGroupObj = 0x04,
  kMask = 0x10,
  kOther = 0x20
};

struct AclEntry {
  AclTag tag;
  uint16_t permissions;  // 4 read, 2 write, 1 execute
  uint32_t id = 0xFFFFFFFFu;
};

// The value of an ACL xattr (version 2, then the entries, little-endian).
inline std::string AclValue(const std::vector<AclEntry>& entries) {
  std::string value;
  auto put = [&value](uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) value += static_cast<char>((number >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const AclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return value;
}

// An ACL that widens when only the mode is kept: the group may only read, a
// named user may write, so the mask (the mode's group bits) says rw-.
inline std::string WritingUserAcl(uint32_t user) {
  return AclValue({{kUserObj, 6}, {kUser, 6, user}, {kGroupObj, 4}, {kMask, 6}, {kOther, 4}});
}

inline bool SetAttribute(const std::string& path, const std::string& name,
                         const std::string& value) {
  return ::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

inline std::optional<std::string> Attribute(const std::string& path, const std::string& name) {
  char buffer[4096];
  const ssize_t size = ::getxattr(path.c_str(), name.c_str(), buffer, sizeof buffer);
  if (size < 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(size));
}

}  // namespace quillon::testing
