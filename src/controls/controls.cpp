#include "controls/controls.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "toolkit/memory_hints.h"
#include "toolkit/run_time_error.h"

namespace quillon {

DropDownList::DropDownList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

void DropDownList::Select(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size()))
    throw RunTimeError("Invalid property value");
  index_ = index;
  if (Click) Click();
}

std::string DropDownList::Text() const {
  return index_ >= 0 ? entries_[static_cast<size_t>(index_)] : std::string();
}

EditableCombo::EditableCombo(std::vector<std::string> entries, std::string text)
    : entries_(std::move(entries)), text_(std::move(text)) {}

void EditableCombo::Select(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size()))
    throw RunTimeError("Invalid property value");
  index_ = index;
  text_ = entries_[static_cast<size_t>(index)];
  if (Click) Click();
}

void EditableCombo::TypeText(const std::string& text) {
  if (text == text_ && index_ == -1) return;
  text_ = text;
  index_ = -1;
}

ScrollBar::ScrollBar(int min, int max, int value) : min_(min), max_(max), value_(value) {}

void ScrollBar::SetValue(int value) {
  if (value < min_ || value > max_) throw RunTimeError("Invalid property value");
  if (value == value_) return;
  value_ = value;
  if (Change) Change();
}

TextBox::TextBox(std::string text) : text_(std::move(text)) {}

void TextBox::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (Change) Change();
}

std::string& OutputBox::Own() {
  if (text_.use_count() != 1 && SharedChange) SharedChange();
  if (text_.use_count() == 1) {
    // The last share was let go on another thread: what it read of the text
    // comes before what is written now.
    std::atomic_thread_fence(std::memory_order_acquire);
  } else {
    text_ = std::make_shared<std::string>(*text_);
  }
  return *text_;
}

void OutputBox::SetText(const std::string& text) {
  if (text == *text_) return;
  Own() = text;
  SelStart = SelLength = 0;
  Changed();
}

void OutputBox::Replace(size_t at, size_t count, std::string_view with) {
  at = std::min(at, text_->size());
  if (text_->compare(at, count, with) == 0) return;
  Own().replace(at, count, with);
  SelStart = SelLength = 0;
  Changed();
}

void OutputBox::Append(const std::string& text) {
  if (text.empty()) return;
  Own() += text;
  Changed();
}

void OutputBox::InsertAtCaret(const std::string& text) {
  if (text.empty()) return;
  const size_t at = std::min(static_cast<size_t>(std::max(SelStart, 0)), text_->size());
  Own().insert(at, text);
  SelStart = static_cast<int>(at + text.size());
  Changed();
}

namespace {

// What the `count` bytes at each spot hold: one text when all hold the same.
void TakeRemoved(const std::string& text, const std::vector<size_t>& spots, size_t count,
                 Splice& splice) {
  const std::string_view all(text);
  const std::string_view first = all.substr(spots.front(), count);
  splice.RemovedEach = std::any_of(spots.begin(), spots.end(),
                                   [&](size_t at) { return all.substr(at, count) != first; });
  splice.Removed.clear();
  if (!splice.RemovedEach) {
    splice.Removed = first;
    return;
  }
  splice.Removed.reserve(spots.size() * count);
  for (const size_t at : spots) splice.Removed.append(all.substr(at, count));
}

// Moves the text between the spots to where it stands after the edit, and
// writes each spot's piece: forwards when the text shrinks, backwards from
// the new end when it grows, so nothing is overwritten before it moved.
void SpliceInPlace(std::string& text, const std::vector<size_t>& spots, size_t count,
                   std::string_view with, bool withEach) {
  const size_t piece = withEach ? with.size() / spots.size() : with.size();
  auto pieceOf = [&](size_t i) { return with.substr(withEach ? i * piece : 0, piece); };
  char* d = text.data();
  if (piece <= count) {
    size_t write = spots.front();
    for (size_t i = 0; i < spots.size(); ++i) {
      const std::string_view p = pieceOf(i);
      std::memcpy(d + write, p.data(), piece);
      write += piece;
      const size_t from = spots[i] + count;
      const size_t to = i + 1 < spots.size() ? spots[i + 1] : text.size();
      std::memmove(d + write, d + from, to - from);
      write += to - from;
    }
    text.resize(write);
    return;
  }
  const size_t oldSize = text.size();
  text.resize(oldSize + spots.size() * (piece - count));
  d = text.data();
  size_t write = text.size(), end = oldSize;
  for (size_t i = spots.size(); i-- > 0;) {
    const size_t from = spots[i] + count;
    write -= end - from;
    std::memmove(d + write, d + from, end - from);
    write -= piece;
    std::memcpy(d + write, pieceOf(i).data(), piece);
    end = spots[i];
  }
}

// A big text is written once from start to end: huge pages take its memory
// in a few faults rather than one per 4 kB page. Only the whole huge pages
// within the buffer are asked for, and none in its last eighth: room is
// reserved for the most the text may take, which it seldom fills, and a huge
// page that the text only begins would be resident all the same. Where the
// system has no huge pages, nothing changes.
void PreferHugePages(const std::string& text) {
  constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<uintptr_t>(text.data());
  const uintptr_t end = begin + text.capacity() - text.capacity() / 8;
  const uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = end & ~(kHugePage - 1);
  if (last > first) AskForHugePages(reinterpret_cast<void*>(first), last - first);
}

}  // namespace

void OutputBox::Reserve(size_t bytes) {
  std::string& text = Own();
  const size_t before = text.capacity();
  text.reserve(text.size() + bytes);
  if (text.capacity() != before && text.capacity() >= (size_t{8} << 20)) PreferHugePages(text);
}

void OutputBox::ReplaceEach(const std::vector<size_t>& spots, size_t count, std::string_view with,
                            bool withEach) {
  if (spots.empty() || spots.back() + count > text_->size()) return;
  for (size_t i = 1; i < spots.size(); ++i)
    if (spots[i] < spots[i - 1] + count) return;
  if (withEach && with.size() % spots.size() != 0) return;
  std::string& text = Own();
  TakeRemoved(text, spots, count, splice_);
  SpliceInPlace(text, spots, count, with, withEach);
  const size_t piece = withEach ? with.size() / spots.size() : with.size();
  splice_.AddedSize = piece;
  splice_.Spots.resize(spots.size());
  for (size_t i = 0; i < spots.size(); ++i) splice_.Spots[i] = spots[i] - i * count + i * piece;
  SelStart = SelLength = 0;
  splice_.Revision = revision_ + 1;
  Changed();
}

}  // namespace quillon
