#include "ldraw/source_file.h"

#include <optional>

#include "ldraw/resolver.h"

namespace quillon::ldraw {
namespace {

// Lines in file order into the units of a source: one for a plain file;
// for an MPD (its first line that is not blank a 0 FILE), a unit from each
// 0 FILE or 0 !DATA to the next marker (as SplitMpd splits the text).
class SourceBuilder {
 public:
  explicit SourceBuilder(SourceFile& source) : source_(source) {}

  void Line(const LdrawLine& line, const double* numbers) {
    if (!started_) {
      if (line.kind == LineKind::Blank) return;
      started_ = true;
      source_.mpd = IsMarker(line) && line.keyword == "FILE";
      if (!source_.mpd) {
        source_.units.push_back({"", 0, false, {}});
        parser_.emplace();
      }
    }
    if (source_.mpd && IsMarker(line)) return Marker(line);
    if (parser_) parser_->Line(line, numbers);
  }

  void Finish() {
    if (!started_) source_.units.push_back({"", 0, false, {}});  // nothing but blank lines
    Close();
    for (size_t i = 0; i < source_.units.size(); ++i)
      if (source_.mpd && !source_.units[i].data) source_.unitByName.try_emplace(CanonicalName(source_.units[i].name), i);
  }

 private:
  // 0 FILE name, 0 !DATA name, 0 NOFILE.
  static bool IsMarker(const LdrawLine& line) {
    if (line.type != 0) return false;
    if (line.keyword == "FILE" || line.keyword == "!DATA") return !line.rest.empty();
    return line.keyword == "NOFILE" && line.rest.empty();
  }

  void Marker(const LdrawLine& line) {
    Close();
    if (line.keyword == "NOFILE") return;
    const bool data = line.keyword == "!DATA";
    source_.units.push_back({std::string(line.rest), line.number, data, {}});
    if (!data) parser_.emplace();
  }

  void Close() {
    if (parser_) source_.units.back().parsed = parser_->Take();
    parser_.reset();
  }

  SourceFile& source_;
  bool started_ = false;
  std::optional<FileParser> parser_;  // of the open unit that is drawn
};

}  // namespace

std::shared_ptr<const SourceFile> ParseSource(std::string_view text, std::string path, FileStamp stamp) {
  auto source = std::make_shared<SourceFile>();
  source->path = std::move(path);
  source->stamp = stamp;
  SourceBuilder builder(*source);
  ForEachLdrawLine(text, 1, [&](const LdrawLine& line, const double* numbers) { builder.Line(line, numbers); });
  builder.Finish();
  return source;
}

std::shared_ptr<const SourceFile> ParseSource(const LdrawText& read, std::string path, FileStamp stamp) {
  auto source = std::make_shared<SourceFile>();
  source->path = std::move(path);
  source->stamp = stamp;
  SourceBuilder builder(*source);
  const LdrawLines lines = read.All();
  for (const LdrawLine& line : lines.lines) builder.Line(line, lines.NumbersOf(line));
  builder.Finish();
  return source;
}

}  // namespace quillon::ldraw
