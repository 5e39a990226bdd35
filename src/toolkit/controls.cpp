#include "toolkit/controls.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <sys/mman.h>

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
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

void OutputBox::Reserve(size_t bytes) {
  std::string& text = Own();
  const size_t before = text.capacity();
  text.reserve(text.size() + bytes);
  if (text.capacity() != before && text.capacity() >= (size_t{8} << 20)) PreferHugePages(text);
}

}  // namespace quillon
