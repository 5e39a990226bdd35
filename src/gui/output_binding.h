// The output box: the model's text shown in a plain-text widget, fed once
// whenever the model's text changed and the box is visible (the run hides
// the box while it fills it), and the user's edits sent back as CR LF text so
// the logic's change handling (the preview files) runs.
#pragma once

#include <QPointer>
#include <cstdint>
#include <limits>

#include "gui/control_binding.h"
#include "gui/twips.h"

class QPlainTextEdit;

namespace quillon::gui {

class OutputBinding : public Binding {
 public:
  OutputBinding(Dispatcher& dispatcher, QPlainTextEdit* widget, OutputBox& model,
                const TwipsScale& scale);
  void Refresh() override;
  void Pull() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One change of the widget's document, as it reports it.
  struct Change {
    int position = 0, removed = 0, added = 0;
  };
  void ShowGeometry();
  void ShowText();
  void ShowSelection();
  void TakeSelection();
  void OnDocumentChange(int position, int removed, int added);
  void OnUserEdit();
  // Hands the widget's edit to the model.
  void TakeEdit();
  bool InSync() const { return shown_ == model_.Revision(); }
  Selection ModelSelection() const { return {model_.SelStart, model_.SelLength}; }

  QPointer<QPlainTextEdit> widget_;
  OutputBox& model_;
  const TwipsScale& scale_;
  // The model revision the widget shows; none until it was first fed.
  uint64_t shown_ = std::numeric_limits<uint64_t>::max();
  Selection known_;
  bool selectionMoved_ = false;
  // The document changes since the model last took the text, and the
  // widget's text length then.
  int changes_ = 0;
  Change change_;
  int shownLength_ = 0;
};

}  // namespace quillon::gui
