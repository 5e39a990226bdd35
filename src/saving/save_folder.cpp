#include "saving/save_folder.h"

#include <filesystem>
#include <system_error>

#include "toolkit/path_text.h"

namespace quillon {
namespace {

constexpr std::string_view kNameLine = "0 Name: ";

bool IsSubfolder(std::string_view part) { return part == "48" || part == "8"; }

bool IsFolder(const std::string& folder) {
  std::error_code ignored;
  return !folder.empty() && std::filesystem::is_directory(PathOf(folder), ignored);
}

// A folder named with a separator at its end, which not every platform's
// file calls take.
std::string_view WithoutEndSeparators(std::string_view folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
    folder.remove_suffix(1);
  return folder;
}

bool SameFolder(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const std::string_view left = WithoutEndSeparators(a), right = WithoutEndSeparators(b);
  std::error_code error;
  const bool same = std::filesystem::equivalent(PathOf(left), PathOf(right), error);
  return error ? NormalPath(left) == NormalPath(right) : same;
}

}  // namespace

std::string NameLineFolder(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.starts_with(kNameLine)) {
      line.remove_prefix(kNameLine.size());
      const size_t cut = line.find_last_of("\\/");
      if (cut == std::string_view::npos) return {};
      const std::string_view folder = line.substr(0, cut);
      return IsSubfolder(folder) ? std::string(folder) : std::string();
    }
    at = end + 1;
  }
  return {};
}

std::string LibraryFolderOf(std::string_view folder) {
  // A folder from the settings may be written with either separator.
  const std::string_view trimmed = WithoutEndSeparators(folder);
  const size_t cut = trimmed.find_last_of("/\\");
  if (cut == std::string_view::npos || !IsSubfolder(trimmed.substr(cut + 1)))
    return std::string(folder);
  return cut == 0 ? std::string("/") : std::string(trimmed.substr(0, cut));
}

std::string NormalPath(std::string_view path) {
  if (path.empty()) return {};
  const std::u8string normal = PathOf(path).lexically_normal().generic_u8string();
  std::string out(normal.begin(), normal.end());
  // "a/b/" stays a folder, but "a/b/.." becomes "a/", which names "a".
  if (out.size() > 1 && out.back() == '/' && path.back() != '/') out.pop_back();
  return out;
}

std::string OfferedSaveFolder(Form1& form) {
  std::string folder = form.dlgCommon.InitDir.empty() ? form.State.DataDir : form.dlgCommon.InitDir;
  PlatformServices& services = form.Services;
  // The program's folder holds the preview files, not the user's parts.
  if (folder.empty() || SameFolder(folder, services.ProgramFolder()) ||
      SameFolder(folder, services.PreviewFolder()))
    folder = services.HomeFolder();
  const std::string library = LibraryFolderOf(folder);
  const std::string sub = NameLineFolder(form.RichTextBox.Text());
  if (!sub.empty() && IsFolder(library + "/" + sub)) return library + "/" + sub;
  return library;
}

}  // namespace quillon
