// What the viewer takes from the environment and Quillon's settings file.
#pragma once

#include <string>

#include "settings/reading_settings.h"
#include "settings/viewer_place.h"

namespace quillon::viewer {

using quillon::AddRecentViewerFile;
using quillon::ChosenLinePath;
using quillon::LDrawDirSetting;
using quillon::LibraryConventionsSetting;
using quillon::LibraryFolders;
using quillon::OlderNamesSetting;
using quillon::OwnViewerPlace;
using quillon::QuillonWindowFrame;
using quillon::RecentViewerFiles;
using quillon::StoredViewerPlace;
using quillon::StoreViewerPlace;
using quillon::ViewerPlace;

inline std::string AuthorSetting() { return StoredAuthor(); }

}  // namespace quillon::viewer
