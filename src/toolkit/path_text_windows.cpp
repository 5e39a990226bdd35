#include "toolkit/path_text.h"

#include <windows.h>

#include <algorithm>

#include "toolkit/windows_support.h"

namespace quillon {

std::filesystem::path PathOf(std::string_view name) {
  return std::filesystem::path(WideText(name));
}
std::string NameOf(const std::filesystem::path& path) { return Utf8Text(path.wstring()); }

std::string FileNameKey(std::string_view name) {
  // Bytes that are no UTF-8 would all become U+FFFD: such a name keeps them.
  if (!name.empty() && ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(),
                                             static_cast<int>(name.size()), nullptr, 0) == 0) {
    std::string key(name);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
  }
  std::wstring wide = WideText(name);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  // Upper case as the file system compares names: by the invariant table,
  // the same whatever the user's language.
  if (!wide.empty()) {
    const int size = static_cast<int>(wide.size());
    std::wstring upper(wide.size(), L'\0');
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), size, upper.data(),
                        size, nullptr, nullptr, 0) == size)
      wide = std::move(upper);
  }
  return Utf8Text(wide);
}

}  // namespace quillon
