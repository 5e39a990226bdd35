// Where the viewer looks for the LDraw library, and what it takes from
// Quillon's settings file for the primitives it makes.
#include "viewing/viewer_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <tuple>

#include "temp_folder.h"

namespace quillon::viewer {
namespace {

using quillon::testing::TempFolder;
using quillon::testing::WriteText;

// Sets an environment variable for one test and gives the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct LibraryCase {
  const char* name;
  std::optional<std::string> ldrawdir;  // the variable, relative to the test folder
  const char* setting;                  // LDrawDir in [Quillon], "" for none
  bool homeLibrary;                     // ~/ldraw exists
  const char* wanted;                   // relative to the test folder
};

class LibraryOrder : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryOrder, FirstOfVariableSettingHome) {
  const LibraryCase& c = GetParam();
  TempFolder root;
  std::filesystem::create_directories(root / "settings");
  std::filesystem::create_directories(root / "home");
  if (c.homeLibrary) std::filesystem::create_directories(root / "home/ldraw");
  WriteText(root / "settings/LDRAW.INI",
            std::string("[Quillon]\nRenderPath=quillon-view\n") +
                (*c.setting ? "LDrawDir=" + (root / c.setting) + "\n" : ""));
  ScopedEnv config("QUILLON_CONFIG_DIR", root / "settings");
  ScopedEnv home("HOME", root / "home");
  ScopedEnv ldrawdir("LDRAWDIR", c.ldrawdir ? std::optional<std::string>(
                                                  c.ldrawdir->empty() ? "" : root / *c.ldrawdir)
                                            : std::nullopt);
  const std::vector<std::string> folders = LibraryFolders();
  if (*c.wanted) {
    EXPECT_EQ(folders, std::vector<std::string>{root / c.wanted});
  } else {
    // The machine's own /usr/share/ldraw, or none.
    EXPECT_TRUE(folders.empty() || folders == std::vector<std::string>{"/usr/share/ldraw"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryOrder,
    ::testing::Values(LibraryCase{"VariableFirst", "env-lib", "ini-lib", true, "env-lib"},
                      LibraryCase{"ThenTheSetting", std::nullopt, "ini-lib", true, "ini-lib"},
                      LibraryCase{"AnEmptyVariableIsNone", "", "ini-lib", false, "ini-lib"},
                      LibraryCase{"ThenHome", std::nullopt, "", true, "home/ldraw"},
                      LibraryCase{"ElseTheSystemsOrNone", std::nullopt, "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewerSettings, AuthorAndConventionsAsTheWindowReadsThem) {
  TempFolder root;
  ScopedEnv config("QUILLON_CONFIG_DIR", root.Path());
  const struct {
    const char* ini;
    const char* author;
    bool conventions, olderNames;
  } cases[] = {
      {"", "Quillon", false, false},
      {"[Quillon]\nLibraryConventions=1\nOlderNames=1\n[LDraw Add-On]\nAuthor=Jane Doe\n",
       "Jane Doe", true, true},
      {"[Quillon]\nLibraryConventions=0\nOlderNames=2\n[LDraw Add-On]\nAuthor=Jane\tDoe\n",
       "Quillon", false, false},
  };
  for (const auto& c : cases) {
    WriteText(root / "LDRAW.INI", c.ini);
    EXPECT_EQ(AuthorSetting(), c.author) << c.ini;
    EXPECT_EQ(LibraryConventionsSetting(), c.conventions) << c.ini;
    EXPECT_EQ(OlderNamesSetting(), c.olderNames) << c.ini;
  }
}

// The window's place: kept in [Quillon], else beside Quillon's window
// (stored in twips), else none; text that is not a place is none.
TEST(ViewerPlaceSetting, StoredElseBesideQuillonElseNone) {
  TempFolder folder;
  ScopedEnv config("QUILLON_CONFIG_DIR", folder.Path());
  EXPECT_FALSE(StoredViewerPlace());
  WriteText(folder / "LDRAW.INI",
            "[Quillon]\nMainLeft=1500\nMainTop=300\nMainWidth=4500\nViewerPlace=1,2,x,4\n");
  const std::optional<ViewerPlace> beside = StoredViewerPlace();
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->left, 400 + 16);  // (1500 + 4500) / 15, and a gap
  EXPECT_EQ(beside->top, 20);
  EXPECT_EQ(beside->width, 0);  // the window's own size
  ASSERT_TRUE(StoreViewerPlace({30, 40, 700, 500}));
  const std::optional<ViewerPlace> own = StoredViewerPlace();
  ASSERT_TRUE(own);
  EXPECT_EQ(std::tie(own->left, own->top, own->width, own->height),
            std::make_tuple(30, 40, 700, 500));
  EXPECT_NE(quillon::testing::FileText(folder / "LDRAW.INI").find("MainLeft=1500"),
            std::string::npos);
}

}  // namespace
}  // namespace quillon::viewer
