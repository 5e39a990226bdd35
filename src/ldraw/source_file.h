// A file as the model keeps it: read once and parsed into one unit, or into
// the embedded files of an MPD (the model first).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ldraw/file_reader.h"
#include "ldraw/parsed_file.h"

namespace quillon::ldraw {

struct Unit {
  std::string name;    // an embedded file's name as its 0 FILE line gives it; empty otherwise
  int headerLine = 0;  // its 0 FILE line
  bool data = false;   // a 0 !DATA block: read past, not drawn
  ParsedFile parsed;
};

struct SourceFile {
  std::string path;  // empty for a file made in memory
  FileStamp stamp;
  bool mpd = false;
  std::vector<Unit> units;  // one, or the embedded files in order
  // An MPD's files by canonical name (the first of a name): the unit's index.
  std::unordered_map<std::string, size_t> unitByName;
};

// `also`: given each line as it is read, for checks of the file's own lines.
std::shared_ptr<const SourceFile> ParseSource(std::string_view text, std::string path,
                                              FileStamp stamp, LineSink* also = nullptr);

}  // namespace quillon::ldraw
