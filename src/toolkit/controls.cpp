#include "toolkit/controls.h"

#include <algorithm>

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

void OutputBox::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  SelStart = SelLength = 0;
  Changed();
}

void OutputBox::Replace(size_t at, size_t count, std::string_view with) {
  at = std::min(at, text_.size());
  if (text_.compare(at, count, with) == 0) return;
  text_.replace(at, count, with);
  SelStart = SelLength = 0;
  Changed();
}

void OutputBox::Append(const std::string& text) {
  if (text.empty()) return;
  text_ += text;
  Changed();
}

void OutputBox::InsertAtCaret(const std::string& text) {
  if (text.empty()) return;
  const size_t at = std::min(static_cast<size_t>(std::max(SelStart, 0)), text_.size());
  text_.insert(at, text);
  SelStart = static_cast<int>(at + text.size());
  Changed();
}

}  // namespace quillon
