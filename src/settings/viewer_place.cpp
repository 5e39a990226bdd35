#include "settings/viewer_place.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_file.h"
#include "toolkit/system_folders.h"
#include "toolkit/windowless_services.h"

namespace quillon {
namespace {

constexpr const char* kSettingsFile = "LDRAW.INI";
constexpr const char* kSection = "Quillon";
constexpr int kTwipsPerPixel = 15;  // Quillon's own window is stored in twips
constexpr int kGap = 16;            // pixels between Quillon's window and the viewer's
constexpr int kMaxCoordinate = 1 << 20;

class SettingsServices : public WindowlessServices {
 public:
  std::string SettingsFolder() override { return SettingsFolderFromEnvironment(); }
};

std::string Read(const char* key) {
  SettingsServices services;
  IniFile ini(services);
  ini.Register(kSettingsFile, kSection);
  return ini.Entry(key);
}

// A whole number, or the whole part of one written with decimals.
std::optional<int> Whole(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr == text.data() || v < -kMaxCoordinate || v > kMaxCoordinate)
    return std::nullopt;
  if (ptr != end && *ptr != '.' && *ptr != ',') return std::nullopt;
  return v;
}

// "left,top,width,height", the size at least 1 by 1.
std::optional<ViewerPlace> PlaceIn(const std::string& text) {
  int values[4];
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const std::string_view field = std::string_view(text).substr(start, comma - start);
    int v = 0;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
      return std::nullopt;
    values[i] = v;
    start = comma + 1;
  }
  if (values[2] < 1 || values[3] < 1 || values[2] > kMaxCoordinate || values[3] > kMaxCoordinate)
    return std::nullopt;
  return ViewerPlace{values[0], values[1], values[2], values[3]};
}

std::optional<ViewerPlace> OwnPlace() { return PlaceIn(Read(kViewerPlaceKey)); }

// To the right of Quillon's window, as tall as it is at least.
std::optional<ViewerPlace> BesideQuillon() {
  const std::optional<int> left = Whole(Read("MainLeft")), top = Whole(Read("MainTop")),
                           width = Whole(Read("MainWidth"));
  if (!left || !top || !width) return std::nullopt;
  return ViewerPlace{(*left + *width) / kTwipsPerPixel + kGap, *top / kTwipsPerPixel, 0, 0};
}

}  // namespace

std::optional<ViewerPlace> StoredViewerPlace() {
  if (std::optional<ViewerPlace> own = OwnPlace()) return own;
  return BesideQuillon();
}

std::optional<ViewerPlace> OwnViewerPlace() { return OwnPlace(); }

std::string ChosenLinePath(const std::string& previewFile) {
  const size_t slash = previewFile.find_last_of('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  return previewFile.substr(0, name) + "." + previewFile.substr(name) + ".line";
}

size_t ChosenLineIn(std::string_view text) {
  size_t line = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
  if (error != std::errc() || end == text.data()) return 0;
  const std::string_view rest = text.substr(static_cast<size_t>(end - text.data()));
  return rest == "\n" || rest == "\r\n" ? line : 0;
}

std::string WindowFrameText(const ViewerPlace& frame) {
  return std::to_string(frame.left) + ',' + std::to_string(frame.top) + ',' +
         std::to_string(frame.width) + ',' + std::to_string(frame.height);
}

std::optional<ViewerPlace> QuillonWindowFrame() {
  const char* text = std::getenv(kWindowFrameVariable);
  return text ? PlaceIn(text) : std::nullopt;
}

namespace {

std::string RecentKey(int i) { return "ViewerRecent" + std::to_string(i + 1); }

}  // namespace

std::vector<std::string> RecentViewerFiles() {
  SettingsServices services;
  IniFile ini(services);
  ini.Register(kSettingsFile, kSection);
  std::vector<std::string> files;
  for (int i = 0; i < kRecentFiles; ++i)
    if (std::string path = ini.Entry(RecentKey(i)); !path.empty()) files.push_back(std::move(path));
  return files;
}

bool AddRecentViewerFile(const std::string& path) {
  std::vector<std::string> files{path};
  for (std::string& f : RecentViewerFiles())
    if (f != path && files.size() < kRecentFiles) files.push_back(std::move(f));
  // The list only grows: each key it had is written again.
  std::vector<IniEntry> entries;
  for (size_t i = 0; i < files.size(); ++i)
    entries.push_back({kSection, RecentKey(static_cast<int>(i)), files[i]});
  SettingsServices services;
  IniFile ini(services);
  ini.Register(kSettingsFile, kSection);
  return ini.PutStrings(entries) == 1;
}

bool StoreViewerPlace(const ViewerPlace& place) {
  SettingsServices services;
  IniFile ini(services);
  ini.Register(kSettingsFile, kSection);
  return ini.PutString(kViewerPlaceKey, WindowFrameText(place)) == 1;
}

}  // namespace quillon
