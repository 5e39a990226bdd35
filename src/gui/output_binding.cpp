#include "gui/output_binding.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "gui/output_view.h"

namespace quillon::gui {

OutputBinding::OutputBinding(Dispatcher& dispatcher, OutputView* widget, OutputBox& model,
                             const TwipsScale& scale)
    : Binding(dispatcher), widget_(widget), model_(model), scale_(scale) {
  widget->viewport()->installEventFilter(this);
  widget->SetSource([this]() -> std::string_view { return model_.Text(); });
  widget->SetEditor(
      [this](size_t at, size_t count, std::string_view with) { return Edit(at, count, with); });
  widget->SetSplicer([this](const Splice& splice) { return Revert(splice); });
  shown_ = model_.Revision();
  connect(widget, &OutputView::selectionMoved, this, [this] {
    if (!dispatcher_.Refreshing()) selectionMoved_ = true;
  });
}

void OutputBinding::Refresh() {
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  ShowGeometry();
  if (!model_.Visible) {
    widget_->hide();
    return;
  }
  widget_->SetColoured(model_.Coloured);
  if (!InSync()) {
    // A splice that was the one change since is an edit Undo takes back.
    const Splice& splice = model_.LastSplice();
    if (shown_ + 1 == model_.Revision() && splice.Revision == model_.Revision())
      widget_->TextSpliced(splice);
    else
      widget_->TextReplaced();
    shown_ = model_.Revision();
    selectionMoved_ = false;
    ShowSelection();
  }
  if (ModelSelection() != known_) ShowSelection();
  widget_->show();
}

void OutputBinding::ShowGeometry() {
  const QRect place = scale_.ToPixels(model_.Left, model_.Top, model_.Width, model_.Height);
  if (widget_->geometry() != place) widget_->setGeometry(place);
  // A right margin of 0 wraps lines at the box's edge; any other is far out.
  widget_->SetWrap(model_.RightMargin == 0);
}

void OutputBinding::ShowSelection() {
  const size_t start = static_cast<size_t>(std::max(model_.SelStart, 0));
  const size_t end = start + static_cast<size_t>(std::max(model_.SelLength, 0));
  widget_->Select(start, end);
  known_ = ModelSelection();
}

void OutputBinding::Pull() {
  if (widget_ && selectionMoved_ && InSync()) TakeSelection();
}

void OutputBinding::TakeSelection() {
  model_.SelStart = static_cast<int>(widget_->SelectionStart());
  model_.SelLength = static_cast<int>(widget_->SelectionEnd() - widget_->SelectionStart());
  known_ = ModelSelection();
  selectionMoved_ = false;
}

bool OutputBinding::Edit(size_t at, size_t count, std::string_view with) {
  // The text shown is the model's; an edit of a stale view is refused.
  if (!InSync()) return false;
  return Dispatch([&] {
    const uint64_t before = model_.Revision();
    model_.Replace(at, count, with);
    model_.SelStart = static_cast<int>(at + with.size());
    model_.SelLength = 0;
    known_ = ModelSelection();
    selectionMoved_ = false;
    // Only a handler that changed the text again makes the next refresh
    // show it as a new text.
    if (model_.Revision() == before + 1) {
      shown_ = model_.Revision();
      widget_->TextEdited(at, count, with.size());
    }
  });
}

const Splice* OutputBinding::Revert(const Splice& splice) {
  if (!InSync()) return nullptr;
  bool reverted = false;
  Dispatch([&] {
    const uint64_t before = model_.Revision();
    model_.Revert(splice);
    known_ = ModelSelection();
    selectionMoved_ = false;
    reverted = model_.Revision() == before + 1;
    if (reverted) shown_ = model_.Revision();
  });
  return reverted ? &model_.LastSplice() : nullptr;
}

bool OutputBinding::eventFilter(QObject* watched, QEvent* event) {
  if (widget_ && watched == widget_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Dispatch([this] {
      if (model_.Click) model_.Click();
    });
  }
  return false;
}

}  // namespace quillon::gui
