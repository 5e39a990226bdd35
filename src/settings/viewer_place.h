// What quillon-view keeps in the "Quillon" section of LDRAW.INI: its
// window's own place and size, so that it opens where it was left and not
// over Quillon's window, and the files it opened last.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// In pixels of the screen.
struct ViewerPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

// "left,top,width,height" under this key.
inline constexpr const char* kViewerPlaceKey = "ViewerPlace";

// The stored place; without one, a place beside Quillon's window (its
// stored place); nothing when neither is known.
std::optional<ViewerPlace> StoredViewerPlace();
// The stored place alone.
std::optional<ViewerPlace> OwnViewerPlace();

// Quillon's window keeps its outer frame here, in pixels
// ("left,top,width,height"), for the programs it starts: the viewer opens
// beside where the window is now, not where it was last stored.
inline constexpr const char* kWindowFrameVariable = "QUILLON_WINDOW_FRAME";
std::string WindowFrameText(const ViewerPlace& frame);
// The frame in that variable; nothing when it is unset or not four numbers.
std::optional<ViewerPlace> QuillonWindowFrame();

// Writes the place through the settings writer (under its lock); false
// when the settings file cannot take it.
bool StoreViewerPlace(const ViewerPlace& place);

// Where the viewer says which line of a preview file the finding chosen in
// its problems panel is about, for Quillon to select it in the output box:
// ".NAME.line" beside the preview file NAME, holding the line's number and
// a line end, replaced whole at each choice.
std::string ChosenLinePath(const std::string& previewFile);
// The number such a file holds; 0 when it holds none.
size_t ChosenLineIn(std::string_view text);

// The files File > Open opened, the last first, under "ViewerRecent1" to
// "ViewerRecent8".
inline constexpr int kRecentFiles = 8;
std::vector<std::string> RecentViewerFiles();
// Puts `path` first in the list (once), through the settings writer; false
// when the settings file cannot take it.
bool AddRecentViewerFile(const std::string& path);

}  // namespace quillon
