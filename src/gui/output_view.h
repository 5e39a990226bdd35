// The output box's widget: draws the visible lines straight from the text the
// logic keeps (UTF-8, lines ended by CR LF, a lone CR or LF), so that a big
// output is held once, not again in a text document. Positions are byte
// offsets into that text; the caret never stands inside a character (a code
// point with its combining marks) or between the CR and LF of a line end.
// Characters stand where the font's widths put them, tabs at stops of 8
// columns; each line may be drawn in its LDraw line type's colour, worked out
// as it is drawn. Text an input method is composing is drawn at the caret
// until it is committed. Edits go out through the editor callback, which
// changes the text and tells the view.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "gui/line_metrics.h"

class QPainter;

namespace quillon::gui {

class OutputView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The text as it is now; called whenever the view reads it.
  using Source = std::function<std::string_view()>;
  // Replaces `count` bytes from `at` with `with`; false when it could not.
  using Editor = std::function<bool(size_t at, size_t count, std::string_view with)>;
  // Takes back a splice that was the text's last change; the splice that
  // takes it back in turn, or null when it could not.
  using Splicer = std::function<const Splice*(const Splice& splice)>;

  explicit OutputView(QWidget* parent = nullptr);

  void SetSource(Source source);
  void SetEditor(Editor editor);
  void SetSplicer(Splicer splicer) { splicer_ = std::move(splicer); }

  // A new text from elsewhere: the caret goes to the start and the undo
  // history is dropped.
  void TextReplaced();
  // The editor replaced `removed` bytes from `at` with `added` bytes: the
  // line index is patched around them.
  void TextEdited(size_t at, size_t removed, size_t added);
  // The text changed at many places in one edit (Replace All): it is
  // indexed again, and Undo takes the splice back.
  void TextSpliced(const Splice& splice);

  // Each line in the colour of its line type, or all in the text colour.
  void SetColoured(bool coloured);
  bool Coloured() const { return coloured_; }
  // What the input method is composing, shown at the caret.
  QString PreeditText() const { return preedit_; }

  void SetWrap(bool wrap);
  bool Wraps() const { return wrap_; }

  // The selection from `anchor` to `caret`, each held within the text.
  void Select(size_t anchor, size_t caret);
  size_t Anchor() const { return anchor_; }
  size_t Caret() const { return caret_; }
  size_t SelectionStart() const { return std::min(anchor_, caret_); }
  size_t SelectionEnd() const { return std::max(anchor_, caret_); }
  std::string SelectedText() const;
  // The text of the selection as the clipboard takes it (lines ended by LF).
  QString SelectedLines() const;

  // The text as shown: the lines, each ended by "\n" but the last.
  QString ShownText() const;

  // The shown rows (visual lines when wrapping) and the first one in view.
  size_t RowCount() const { return Rows().size(); }
  size_t FirstVisibleRow() const;
  // Where the caret is drawn, in viewport pixels (exactly, and rounded).
  QPointF CaretPointF() const;
  QPoint CaretPoint() const { return CaretPointF().toPoint(); }
  // The position nearest to a viewport point.
  size_t PositionAt(QPointF point) const;

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();
  void Cut();
  void Copy() const;
  void Paste();
  void DeleteSelection();
  void SelectAll();
  // Replaces the selection with `text` (any line ends become CR LF) as the
  // user's own edit.
  void Type(const QString& text);

 signals:
  void selectionMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Tab is typed into the text, once the box is used: reached by Tab, the
  // box passes Tab on to the next control.
  bool focusNextPrevChild(bool next) override;

 private:
  struct Row {
    size_t start = 0, end = 0;  // end before the line end
  };
  struct Step {
    size_t at = 0;
    std::string removed, added;
    size_t anchorBefore = 0, caretBefore = 0;
    bool typing = false;
    // An edit at many places: the splice that made it, in place of the above.
    std::optional<Splice> splice;
  };

  std::string_view Text() const;
  // Makes an edit through the model and keeps the line index with the text.
  bool Apply(size_t at, size_t count, std::string_view with);
  const std::vector<Row>& Rows() const;
  void Reindex();
  // Reindexes a text whose size changed behind the view's back.
  void Fresh();
  void BuildLines(std::string_view text);
  // Appends the lines starting in from..to (from a line's start, to one's
  // start or the text's end) to `out`.
  void ScanLines(std::string_view text, size_t from, size_t to, std::vector<Row>& out);
  void BuildRows(std::string_view text);
  void UpdateScrollBars();
  int Columns() const;  // wrap width in characters
  size_t RowOf(size_t position) const;
  std::string_view RowText(const Row& row) const;
  // The one measure of the text, for the font as it is now.
  const LineMetrics& Metrics() const;
  // The x of a position within its row, from the row's left edge.
  qreal XInRow(const Row& row, size_t position) const;
  size_t PositionInRow(size_t row, qreal x) const;
  // The width of the composed text before its cursor.
  qreal PreeditX() const;
  void PaintRow(QPainter& painter, size_t row, int top);
  QColor RowColour(size_t row) const;
  // Takes back (or makes again) a splice step; false when it could not.
  bool ApplySplice(Step& step);
  void MoveTo(size_t position, bool keepAnchor);
  void EnsureCaretVisible();
  size_t NextPosition(size_t position) const;
  size_t PreviousPosition(size_t position) const;
  size_t NextWord(size_t position) const;
  size_t PreviousWord(size_t position) const;
  size_t LineStartOf(size_t position) const;
  size_t LineEndOf(size_t position) const;
  // The user's edit: `count` bytes from `at` replaced by `with`.
  bool Edit(size_t at, size_t count, std::string_view with, bool typing);
  void RestartBlink();

  Source source_;
  Editor editor_;
  // Lines: where each starts and where its text ends.
  std::vector<Row> lines_;
  // Rows shown: the lines themselves, or their wrapped parts.
  std::vector<Row> rows_;
  size_t indexedSize_ = 0;
  size_t widest_ = 0;  // bytes of the longest row
  bool wrap_ = false;
  int wrapColumns_ = 0;
  size_t anchor_ = 0, caret_ = 0;
  qreal goalX_ = -1;  // kept by up and down moves
  Splicer splicer_;
  bool coloured_ = true;
  mutable std::optional<LineMetrics> metrics_;
  mutable std::pair<int, qreal> metricsResolution_{0, 0};
  QString preedit_;
  int preeditCursor_ = 0;
  std::vector<Step> undo_, redo_;
  bool dragging_ = false;
  bool tabPasses_ = false;
  bool caretShown_ = true;
  int blinkTimer_ = 0;
};

}  // namespace quillon::gui
