// The control that the Edit commands act on: whatever holds the keyboard
// focus and has text. The window hands its focused control to the logic
// through this interface; the models of text boxes and the output box
// implement it so the commands can be driven without a window.
#pragma once

#include <string>
#include <string_view>

#include "controls/controls.h"

namespace quillon {

class EditTarget {
 public:
  virtual ~EditTarget() = default;

  virtual std::string SelectedText() const = 0;
  // Replaces the selection (or inserts at the caret when nothing is
  // selected); the caret ends after the new text, with nothing selected.
  virtual void ReplaceSelection(std::string_view text) = 0;
  virtual int TextLength() const = 0;
  virtual void Select(int start, int length) = 0;
};

// A text box model as an edit target. Positions are byte offsets into the
// text, as the model keeps them; a selection reaching past the text is cut
// back to it.
class TextBoxEditTarget : public EditTarget {
 public:
  explicit TextBoxEditTarget(TextBox& box) : box_(box) {}
  std::string SelectedText() const override;
  void ReplaceSelection(std::string_view text) override;
  int TextLength() const override;
  void Select(int start, int length) override;

 private:
  TextBox& box_;
};

// The output box model as an edit target; each replacement is one change
// of its text, so the preview files are rewritten once.
class OutputBoxEditTarget : public EditTarget {
 public:
  explicit OutputBoxEditTarget(OutputBox& box) : box_(box) {}
  std::string SelectedText() const override;
  void ReplaceSelection(std::string_view text) override;
  int TextLength() const override;
  void Select(int start, int length) override;

 private:
  OutputBox& box_;
};

}  // namespace quillon
