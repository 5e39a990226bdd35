// The folder the save dialog offers: the library folder of the last save (or
// of DataDir), with the subfolder the text's Name line names ("48\", "8\"),
// and never the program's own folder, where the preview files are.
#pragma once

#include <string>
#include <string_view>

#include "window/form1.h"

namespace quillon {

// The subfolder the "0 Name:" line of `text` puts its file in ("48" for
// "0 Name: 48\2-4con2.dat"), or "" for a file at the library folder itself or
// a text without a Name line.
std::string NameLineFolder(std::string_view text);

// `folder` without a last part "48" or "8": the folder that holds those
// subfolders.
std::string LibraryFolderOf(std::string_view folder);

// `path` with its "." and ".." parts worked out and "/" between parts.
std::string NormalPath(std::string_view path);

// The folder to offer for the output text as it stands.
std::string OfferedSaveFolder(Form1& form);

}  // namespace quillon
