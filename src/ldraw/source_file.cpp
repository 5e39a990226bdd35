#include "ldraw/source_file.h"

#include "ldraw/mpd.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {

std::shared_ptr<const SourceFile> ParseSource(std::string_view text, std::string path, FileStamp stamp) {
  return ParseSource(text, LdrawText(text), std::move(path), stamp);
}

std::shared_ptr<const SourceFile> ParseSource(std::string_view text, const LdrawText& read, std::string path,
                                              FileStamp stamp) {
  auto source = std::make_shared<SourceFile>();
  source->path = std::move(path);
  source->stamp = stamp;
  const std::vector<EmbeddedFile> embedded = SplitMpd(text, read.All());
  source->mpd = !embedded.empty();
  if (!source->mpd) {
    source->units.push_back({"", 0, false, ParseLines(read.All())});
    return source;
  }
  source->units.reserve(embedded.size());
  for (const EmbeddedFile& e : embedded) {
    Unit unit{e.name, e.headerLine, e.data, {}};
    if (!e.data) unit.parsed = ParseLines(read.Within(e.text));
    if (!e.data) source->unitByName.try_emplace(CanonicalName(e.name), source->units.size());
    source->units.push_back(std::move(unit));
  }
  return source;
}

}  // namespace quillon::ldraw
