#include "shell/chosen_line.h"

#include "controls/text_search.h"
#include "preview/temp_files.h"
#include "settings/viewer_place.h"

namespace quillon {

std::string ChosenLineFilePath(Form1& form) { return ChosenLinePath(TempFilePath(form)); }

bool SelectOutputLine(Form1& form, size_t number) {
  const std::string_view text = form.RichTextBox.Text();
  const size_t start = number > 0 ? LineStart(text, number) : kNoMatch;
  if (start == kNoMatch) return false;
  const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
  form.RichTextBox.SelStart = static_cast<int>(start);
  form.RichTextBox.SelLength = static_cast<int>(end - start);
  return true;
}

}  // namespace quillon
