#include "settings/reading_settings.h"

#include <cstdlib>
#include <filesystem>

#include "settings/author_setting.h"
#include "settings/default_settings.h"
#include "settings/ini_file.h"
#include "toolkit/path_text.h"
#include "toolkit/system_folders.h"
#include "toolkit/windowless_services.h"

namespace quillon {
namespace fs = std::filesystem;

namespace {

// Enough of the platform for reading the settings file.
class ReadingServices : public WindowlessServices {
 public:
  // Reading only: the folder stays uncreated.
  std::string SettingsFolder() override { return SettingsFolderFromEnvironment(); }
};

std::string Setting(const char* section, const char* key) {
  ReadingServices services;
  IniFile ini(services);
  ini.SetFile("LDRAW.INI");
  ini.SetSection(section);
  return ini.Entry(key);
}

}  // namespace

std::string LDrawDirSetting() { return Setting("Quillon", kLDrawDirKey); }

bool LibraryConventionsSetting() { return Setting("Quillon", kLibraryConventionsKey) == "1"; }

bool OlderNamesSetting() { return Setting("Quillon", kOlderNamesKey) == "1"; }

std::string StoredAuthor() {
  ReadingServices services;
  return AuthorSetting(services);
}

std::vector<std::string> LibraryFolders() {
  std::error_code ec;
  auto folder = [&ec](const std::string& path) {
    return !path.empty() && fs::is_directory(PathOf(path), ec);
  };
  if (const char* env = std::getenv("LDRAWDIR"); env && *env) return {env};
  if (const std::string setting = LDrawDirSetting(); !setting.empty()) return {setting};
  for (const std::string& usual : UsualLibraryFolders())
    if (folder(usual)) return {usual};
  return {};
}

}  // namespace quillon
