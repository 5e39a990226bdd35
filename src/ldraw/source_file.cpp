#include "ldraw/source_file.h"

#include <optional>

#include "ldraw/mpd.h"
#include "ldraw/resolver.h"

namespace quillon::ldraw {
namespace {

// Lines in file order into the units of a source: one for a plain file;
// for an MPD, a unit for each 0 FILE or 0 !DATA, of the lines up to the
// next marker.
class SourceBuilder {
 public:
  SourceBuilder(SourceFile& source, LineSink* also) : source_(source), also_(also) {}

  void Line(const LdrawLine& line, const double* numbers) {
    if (also_) also_->Line(line, numbers);
    if (!started_) {
      if (line.kind == LineKind::Blank) return;
      started_ = true;
      source_.mpd = MarkerOf(line) == MpdMarker::File;
      if (!source_.mpd) {
        source_.units.push_back({"", 0, false, {}});
        parser_.emplace();
      }
    }
    const MpdMarker marker = source_.mpd ? MarkerOf(line) : MpdMarker::None;
    if (marker != MpdMarker::None) return Marker(marker, line);
    if (parser_) parser_->Line(line, numbers);
  }

  void Finish() {
    if (!started_) source_.units.push_back({"", 0, false, {}});  // nothing but blank lines
    Close();
    for (size_t i = 0; i < source_.units.size(); ++i) {
      const Unit& unit = source_.units[i];
      if (source_.mpd && !unit.data) source_.unitByName.try_emplace(CanonicalName(unit.name), i);
    }
  }

 private:
  void Marker(MpdMarker marker, const LdrawLine& line) {
    Close();
    if (marker == MpdMarker::NoFile) return;
    const bool data = marker == MpdMarker::Data;
    source_.units.push_back({std::string(line.rest), line.number, data, {}});
    if (!data) parser_.emplace();
  }

  void Close() {
    if (parser_) source_.units.back().parsed = parser_->Take();
    parser_.reset();
  }

  SourceFile& source_;
  LineSink* also_;  // given every line too
  bool started_ = false;
  std::optional<FileParser> parser_;  // of the open unit that is drawn
};

}  // namespace

std::shared_ptr<const SourceFile> ParseSource(std::string_view text, std::string path,
                                              FileStamp stamp, LineSink* also) {
  auto source = std::make_shared<SourceFile>();
  source->path = std::move(path);
  source->stamp = stamp;
  SourceBuilder builder(*source, also);
  ForEachLdrawLine(text, 1, [&](const LdrawLine& line, const double* numbers) {
    builder.Line(line, numbers);
  });
  builder.Finish();
  return source;
}

}  // namespace quillon::ldraw
