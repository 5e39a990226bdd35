#include "controls/edit_target.h"

#include <algorithm>
#include <limits>

namespace quillon {
namespace {

struct Range {
  size_t Start, Length;
};

// The box's selection held within its text, so a stale caret cannot reach
// outside it.
template <class Box>
Range SelectionOf(const Box& box) {
  const size_t size = box.Text().size();
  const size_t start = std::min(static_cast<size_t>(std::max(box.SelStart, 0)), size);
  const size_t length = std::min(static_cast<size_t>(std::max(box.SelLength, 0)), size - start);
  return {start, length};
}

int ToInt(size_t n) {
  return static_cast<int>(std::min<size_t>(n, std::numeric_limits<int>::max()));
}

template <class Box>
std::string Selected(const Box& box) {
  const Range r = SelectionOf(box);
  return box.Text().substr(r.Start, r.Length);
}

template <class Box>
void Replace(Box& box, std::string_view text) {
  const Range r = SelectionOf(box);
  std::string changed = box.Text();
  changed.replace(r.Start, r.Length, text);
  box.SetText(changed);
  box.SelStart = ToInt(r.Start + text.size());
  box.SelLength = 0;
}

template <class Box>
void SelectRange(Box& box, int start, int length) {
  box.SelStart = start;
  box.SelLength = length;
  const Range r = SelectionOf(box);
  box.SelStart = ToInt(r.Start);
  box.SelLength = ToInt(r.Length);
}

}  // namespace

std::string TextBoxEditTarget::SelectedText() const { return Selected(box_); }
void TextBoxEditTarget::ReplaceSelection(std::string_view text) { Replace(box_, text); }
int TextBoxEditTarget::TextLength() const { return ToInt(box_.Text().size()); }
void TextBoxEditTarget::Select(int start, int length) { SelectRange(box_, start, length); }

std::string OutputBoxEditTarget::SelectedText() const { return Selected(box_); }
void OutputBoxEditTarget::ReplaceSelection(std::string_view text) { Replace(box_, text); }
int OutputBoxEditTarget::TextLength() const { return ToInt(box_.Text().size()); }
void OutputBoxEditTarget::Select(int start, int length) { SelectRange(box_, start, length); }

}  // namespace quillon
