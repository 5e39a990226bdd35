#include "ldraw/part_text_checks.h"

#include <filesystem>

#include "toolkit/path_text.h"

namespace quillon::ldraw {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// Where a file lies in a library: p/, p/48, p/8, parts/ or parts/s, by the
// names of its folders.
CheckedFile Placed(const std::string& path) {
  CheckedFile f;
  const fs::path p = PathOf(path);
  f.fileName = NameOf(p.filename());
  const std::string parent = Lower(NameOf(p.parent_path().filename()));
  const std::string grand = Lower(NameOf(p.parent_path().parent_path().filename()));
  using Folder = CheckedFile::Folder;
  if (parent == "p") f.folder = Folder::Primitives;
  if (parent == "parts") f.folder = Folder::Parts;
  if (parent == "48" && grand == "p") f.folder = Folder::Primitives48, f.folderPrefix = "48\\";
  if (parent == "8" && grand == "p") f.folder = Folder::Primitives8, f.folderPrefix = "8\\";
  if (parent == "s" && grand == "parts") f.folder = Folder::Subparts, f.folderPrefix = "s\\";
  f.headerChecks = IsPartFileName(f.fileName);
  return f;
}

const char* End(std::string_view text) { return text.data() + text.size(); }

}  // namespace

bool IsPartFileName(const std::string& name) {
  const std::string lower = Lower(name);
  return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".dat") == 0;
}

PartTextChecks::PartTextChecks(const std::vector<GeneratedPrimitives*>& primitives,
                               std::string_view text, const std::string& path,
                               const std::string& judgedPath, const CodeSelection& selection)
    : primitives_(primitives), text_(text) {
  file_ = Placed(judgedPath);
  file_.shownName = path;
  file_.selection = &selection;
}

void PartTextChecks::Line(const LdrawLine& line, const double* numbers) {
  // Lines past what is judged are not the file's own.
  const bool judged = line.text.data() < End(text_);
  if (!started_) {
    if (line.kind == LineKind::Blank) {
      if (judged) blanks_.push_back(line);
      return;
    }
    started_ = true;
    Start(MarkerOf(line) == MpdMarker::File);
  }
  if (!judged) return;
  if (End(line.text) <= End(text_)) return Checked(line, numbers);
  // The line the end cuts, read as it is cut.
  cut_.clear();
  const std::string_view kept =
      line.text.substr(0, static_cast<size_t>(End(text_) - line.text.data()));
  const LdrawLine cut = ReadLdrawLine(kept, line.number, cut_);
  Checked(cut, cut_.data());
}

// The first line that is not blank says whether the file is an MPD.
void PartTextChecks::Start(bool mpd) {
  mpd_ = mpd;
  if (!mpd_) {
    open_ = std::make_unique<FileTextChecks>(file_);
    const std::string name = CanonicalName(file_.folderPrefix + file_.fileName);
    for (; firstMade_ < primitives_.size() && !made_; ++firstMade_)
      made_ = primitives_[firstMade_]->Generate(name);
    if (made_) compared_ = std::make_unique<ComparedLines>();
    for (const LdrawLine& blank : blanks_) Checked(blank, nullptr);
  }
  blanks_.clear();
}

void PartTextChecks::Checked(const LdrawLine& line, const double* numbers) {
  const MpdMarker marker = mpd_ ? MarkerOf(line) : MpdMarker::None;
  if (marker != MpdMarker::None) return Marker(marker, line);
  if (open_) open_->Line(line, numbers);
  if (compared_) compared_->Line(line, numbers);
}

// Each embedded file on its own; its header is checked when it is named as
// a part file is.
void PartTextChecks::Marker(MpdMarker marker, const LdrawLine& line) {
  Close(static_cast<size_t>(line.text.data() - text_.data()));
  if (marker != MpdMarker::File) return;
  CheckedFile inner = file_;
  inner.firstLine = line.number + 1;
  // An embedded file is named as it would be referenced: s\x.dat.
  const std::string name(line.rest);
  const size_t slash = name.find_last_of("\\/");
  inner.fileName = slash == std::string::npos ? name : name.substr(slash + 1);
  inner.folderPrefix = slash == std::string::npos ? "" : CanonicalName(name.substr(0, slash + 1));
  inner.headerChecks = IsPartFileName(inner.fileName);
  open_ = std::make_unique<FileTextChecks>(inner);
  openStart_ = EmbeddedStart(text_, line);
}

void PartTextChecks::Close(size_t end) {
  if (!open_) return;
  Diagnostics found = open_->Finish(text_.substr(openStart_, end - openStart_), &omitted_);
  found_.insert(found_.end(), std::make_move_iterator(found.begin()),
                std::make_move_iterator(found.end()));
  open_.reset();
}

void PartTextChecks::Finish(Report& out) {
  if (!started_) Start(false);  // nothing but blank lines
  Close(text_.size());
  for (Diagnostic& d : found_) out.Add(std::move(d));
  found_.clear();
  if (compared_) ComparePrimitives(out);
  out.Omit(omitted_.count, omitted_.errors);
}

// The closest of the ways the checks' primitives write the file's name.
void PartTextChecks::ComparePrimitives(Report& out) {
  const std::string name = file_.folderPrefix + file_.fileName;
  std::optional<PrimitiveDifference> closest;
  for (size_t i = firstMade_ - 1; i < primitives_.size(); ++i) {
    GeneratedPrimitives* primitives = primitives_[i];
    const std::optional<std::string> made =
        i + 1 == firstMade_ ? made_ : primitives->Generate(CanonicalName(name));
    if (!made) continue;
    const PrimitiveDifference d = ComparePrimitive(*compared_, *made, primitives);
    if (!closest || d.Total() < closest->Total()) closest = d;
    if (closest->Total() == 0) return;
  }
  if (closest) AddPrimitiveFindings(*closest, file_.shownName, name, out);
}

}  // namespace quillon::ldraw
