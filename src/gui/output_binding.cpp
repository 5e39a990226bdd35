#include "gui/output_binding.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/output_text.h"

namespace quillon::gui {
namespace {

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// A big text goes in in parts of about this many bytes, each cut after a line
// feed, so that no copy of the whole text in the widget's form is made
// besides the document's own.
constexpr size_t kFeedPart = size_t{1} << 20;

// The widget's text replaced by `text` as setPlainText does it (no undo step,
// the caret at the start), fed in parts.
void Feed(QPlainTextEdit& widget, const std::string& text) {
  const int perParagraph = LinesPerParagraph(text);
  widget.setPlainText(QString());
  QTextDocument* document = widget.document();
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  QString part;
  int line = 0;
  for (size_t from = 0; from < text.size();) {
    size_t to = text.size();
    if (text.size() - from > kFeedPart) {
      const size_t feed = text.find('\n', from + kFeedPart);
      if (feed != std::string::npos) to = feed + 1;
    }
    ToWidgetText(std::string_view(text).substr(from, to - from), perParagraph, line, part);
    cursor.insertText(part);
    from = to;
  }
  cursor.endEditBlock();
  document->setUndoRedoEnabled(undo);
  widget.moveCursor(QTextCursor::Start);
}

}  // namespace

OutputBinding::OutputBinding(Dispatcher& dispatcher, QPlainTextEdit* widget, OutputBox& model,
                             const TwipsScale& scale)
    : Binding(dispatcher), widget_(widget), model_(model), scale_(scale) {
  widget->document()->setUndoRedoEnabled(true);
  widget->viewport()->installEventFilter(this);
  connect(widget->document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) {
            if (!dispatcher_.Refreshing()) OnDocumentChange(position, removed, added);
          });
  connect(widget, &QPlainTextEdit::textChanged, this, [this] {
    if (!dispatcher_.Refreshing()) OnUserEdit();
  });
  connect(widget, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!dispatcher_.Refreshing()) selectionMoved_ = true;
  });
  connect(widget, &QPlainTextEdit::selectionChanged, this, [this] {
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
  if (!InSync()) ShowText();
  if (ModelSelection() != known_) ShowSelection();
  widget_->show();
}

void OutputBinding::ShowGeometry() {
  const QRect place = scale_.ToPixels(model_.Left, model_.Top, model_.Width, model_.Height);
  if (widget_->geometry() != place) widget_->setGeometry(place);
  // A right margin of 0 wraps lines at the box's edge; any other is far out.
  const auto wrap =
      model_.RightMargin == 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (widget_->lineWrapMode() != wrap) widget_->setLineWrapMode(wrap);
}

void OutputBinding::ShowText() {
  Feed(*widget_, model_.Text());
  shown_ = model_.Revision();
  shownLength_ = widget_->document()->characterCount() - 1;
  changes_ = 0;
  selectionMoved_ = false;
  ShowSelection();
}

void OutputBinding::ShowSelection() {
  const std::string& text = model_.Text();
  const int last = widget_->document()->characterCount() - 1;
  const size_t start = static_cast<size_t>(std::max(model_.SelStart, 0));
  const int anchor = Clamped(WidgetPosition(text, start), 0, last);
  const size_t end = start + static_cast<size_t>(std::max(model_.SelLength, 0));
  const int position = model_.SelLength > 0 ? Clamped(WidgetPosition(text, end), 0, last) : anchor;
  QTextCursor cursor = widget_->textCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  widget_->setTextCursor(cursor);
  known_ = ModelSelection();
}

void OutputBinding::Pull() {
  if (widget_ && selectionMoved_ && InSync()) TakeSelection();
}

void OutputBinding::TakeSelection() {
  const QTextCursor cursor = widget_->textCursor();
  const std::string& text = model_.Text();
  const size_t start = ModelOffset(text, cursor.selectionStart());
  const size_t end = cursor.hasSelection() ? ModelOffset(text, cursor.selectionEnd()) : start;
  model_.SelStart = static_cast<int>(start);
  model_.SelLength = static_cast<int>(end - start);
  known_ = ModelSelection();
  selectionMoved_ = false;
}

void OutputBinding::OnDocumentChange(int position, int removed, int added) {
  change_ = {position, removed, added};
  ++changes_;
}

void OutputBinding::TakeEdit() {
  const QTextDocument* document = widget_->document();
  const int length = document->characterCount() - 1;
  const Change c = change_;
  const bool one = changes_ == 1 && InSync() && length == shownLength_ - c.removed + c.added;
  changes_ = 0;
  shownLength_ = length;
  if (!one) {
    model_.SetText(ToModelText(document->toRawText()));
    return;
  }
  // A typed key changes a few characters: replace them in the model's text
  // rather than convert or copy the whole text, which for a big text takes
  // longer than the key.
  QTextCursor added(widget_->document());
  added.setPosition(std::min(c.position, length));
  added.setPosition(std::min(c.position + c.added, length), QTextCursor::KeepAnchor);
  const ModelSpan span = ModelSpanOf(model_.Text(), c.position, c.removed);
  model_.Replace(span.from, span.to - span.from, ToModelText(added.selectedText()));
}

void OutputBinding::OnUserEdit() {
  const bool ran = Dispatch([this] {
    const uint64_t before = model_.Revision();
    TakeEdit();
    // The widget shows this text already; only a handler that changed it
    // again makes the next refresh feed the widget.
    if (model_.Revision() == before + 1) shown_ = model_.Revision();
    if (InSync()) TakeSelection();
  });
  // An edit that could not be handed over is undone by the next refresh.
  if (!ran) {
    shown_ = std::numeric_limits<uint64_t>::max();
    changes_ = 0;
  }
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
