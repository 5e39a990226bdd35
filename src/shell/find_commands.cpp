#include "shell/find_commands.h"

#include <algorithm>
#include <charconv>

#include "controls/text_search.h"
#include "generation/numbers/number_text.h"
#include "shell/form_resize.h"

namespace quillon {
namespace {

constexpr const char* kNoMatchText = "No match";
constexpr const char* kWrappedToStart = "Wrapped to the start";
constexpr const char* kWrappedToEnd = "Wrapped to the end";
constexpr const char* kNothingToFind = "Nothing to find";

SearchOptions OptionsOf(const FindBar& bar) { return {bar.MatchCase, bar.WholeWord}; }

void Show(Form1& form, FindMode mode) {
  FindBar& bar = form.FindBar1;
  bar.Visible = true;
  bar.Mode = mode;
  bar.Status.clear();
  bar.FocusBar = true;  // also when it was open: the command goes back to it
  bar.FocusText = false;
  Form_resize(form);
}

// A selection within one line is what the user will look for next.
void TakeSelectedText(Form1& form) {
  const OutputBox& box = form.RichTextBox;
  const auto start = static_cast<size_t>(std::max(box.SelStart, 0));
  if (box.SelLength <= 0 || start >= box.Text().size()) return;
  const std::string_view selected =
      std::string_view(box.Text()).substr(start, static_cast<size_t>(box.SelLength));
  if (selected.find_first_of("\r\n") == std::string_view::npos)
    form.FindBar1.FindWhat.SetText(std::string(selected));
}

void SelectMatch(Form1& form, size_t at) {
  form.RichTextBox.SelStart = static_cast<int>(at);
  form.RichTextBox.SelLength = static_cast<int>(form.FindBar1.FindWhat.Text().size());
}

// Finds from the selection on, round the text's end once; false when there
// is no match at all.
bool Find(Form1& form, bool backwards) {
  FindBar& bar = form.FindBar1;
  const std::string_view text = form.RichTextBox.Text();
  const std::string& what = bar.FindWhat.Text();
  if (what.empty()) {
    bar.Status = kNothingToFind;
    return false;
  }
  const auto start = static_cast<size_t>(std::max(form.RichTextBox.SelStart, 0));
  const size_t end = start + static_cast<size_t>(std::max(form.RichTextBox.SelLength, 0));
  const SearchOptions options = OptionsOf(bar);
  size_t at =
      backwards ? FindBackward(text, what, start, options) : FindForward(text, what, end, options);
  bar.Status.clear();
  if (at == kNoMatch) {
    at = backwards ? FindBackward(text, what, text.size(), options)
                   : FindForward(text, what, 0, options);
    bar.Status = at == kNoMatch ? kNoMatchText : backwards ? kWrappedToEnd : kWrappedToStart;
  }
  if (at == kNoMatch) return false;
  SelectMatch(form, at);
  return true;
}

}  // namespace

void EditMenuFind_Click(Form1& form) {
  TakeSelectedText(form);
  Show(form, FindMode::Find);
}

void EditMenuReplace_Click(Form1& form) {
  TakeSelectedText(form);
  Show(form, FindMode::Replace);
}

void EditMenuGoToLine_Click(Form1& form) {
  const auto caret = static_cast<size_t>(form.RichTextBox.SelStart);
  form.FindBar1.LineNumber.SetText(
      IntText(static_cast<long long>(LineNumberAt(form.RichTextBox.Text(), caret))));
  Show(form, FindMode::GoToLine);
}

void FindNext_Click(Form1& form) { Find(form, false); }
void FindPrevious_Click(Form1& form) { Find(form, true); }

void Replace_Click(Form1& form) {
  FindBar& bar = form.FindBar1;
  OutputBox& box = form.RichTextBox;
  const std::string& what = bar.FindWhat.Text();
  const auto at = static_cast<size_t>(box.SelStart);
  const bool selected = static_cast<size_t>(box.SelLength) == what.size() &&
                        MatchesAt(box.Text(), what, at, OptionsOf(bar));
  if (!selected) {
    Find(form, false);
    return;
  }
  const std::string& with = bar.ReplaceWith.Text();
  box.ReplaceEach({at}, what.size(), with);
  // The next match is looked for after what was put in.
  box.SelStart = static_cast<int>(at + with.size());
  box.SelLength = 0;
  Find(form, false);
}

void ReplaceAll_Click(Form1& form) {
  FindBar& bar = form.FindBar1;
  OutputBox& box = form.RichTextBox;
  const std::string& what = bar.FindWhat.Text();
  if (what.empty()) {
    bar.Status = kNothingToFind;
    return;
  }
  const std::vector<size_t> spots = FindAll(box.Text(), what, OptionsOf(bar));
  if (spots.empty()) {
    bar.Status = kNoMatchText;
    return;
  }
  box.ReplaceEach(spots, what.size(), bar.ReplaceWith.Text());
  bar.Status = "Replaced " + IntText(static_cast<long long>(spots.size()));
  bar.FocusText = true;
}

void GoToLine_Click(Form1& form) {
  FindBar& bar = form.FindBar1;
  const std::string& typed = bar.LineNumber.Text();
  const std::string_view text = form.RichTextBox.Text();
  size_t number = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
  const size_t start = error == std::errc() && end == typed.data() + typed.size()
                           ? LineStart(text, number)
                           : kNoMatch;
  if (start == kNoMatch) {
    bar.Status = "Lines 1 to " + IntText(static_cast<long long>(LineCount(text)));
    return;
  }
  bar.Status.clear();
  form.RichTextBox.SelStart = static_cast<int>(start);
  form.RichTextBox.SelLength = 0;
  bar.FocusText = true;
}

void CloseFindBar_Click(Form1& form) {
  form.FindBar1.Visible = false;
  form.FindBar1.Status.clear();
  Form_resize(form);
}

void WireFindCommands(Form1& f) {
  f.EditMenuFind.Click = [&f] { EditMenuFind_Click(f); };
  f.EditMenuReplace.Click = [&f] { EditMenuReplace_Click(f); };
  f.EditMenuGoToLine.Click = [&f] { EditMenuGoToLine_Click(f); };
}

}  // namespace quillon
