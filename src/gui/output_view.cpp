#include "gui/output_view.h"

#include "gui/line_colours.h"
#include "gui/line_metrics.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quillon::gui {
namespace {

// Room between the frame and the text, as a plain text edit leaves it.
constexpr int kMargin = 4;

enum class Kind { Space, Word, Other };

Kind KindOf(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u == ' ' || u == '\t') return Kind::Space;
  if (u >= 0x80 || std::isalnum(u) || u == '_') return Kind::Word;
  return Kind::Other;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// The most columns a line may take: a byte each, a tab up to a whole stop.
size_t ColumnsAtMost(std::string_view text, size_t start, size_t end) {
  const std::string_view line = text.substr(start, end - start);
  const auto tabs = static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
  return line.size() + tabs * (kTabColumns - 1);
}

// Any line end (CR LF, CR, LF, a line or paragraph separator) as CR LF.
std::string WithCrLf(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::string out;
  out.reserve(static_cast<size_t>(utf8.size()));
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r') {
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else if (c == '\xE2' && i + 2 < utf8.size() && utf8[i + 1] == '\x80' &&
               (utf8[i + 2] == '\xA8' || utf8[i + 2] == '\xA9')) {
      out += "\r\n";
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

OutputView::OutputView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Reindex();
}

void OutputView::SetSource(Source source) {
  source_ = std::move(source);
  TextReplaced();
}

void OutputView::SetEditor(Editor editor) { editor_ = std::move(editor); }

std::string_view OutputView::Text() const { return source_ ? source_() : std::string_view(); }

void OutputView::TextReplaced() {
  undo_.clear();
  redo_.clear();
  Reindex();
  anchor_ = caret_ = 0;
  goalX_ = -1;
  preedit_.clear();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void OutputView::TextEdited(size_t at, size_t removed, size_t added) {
  const std::string_view text = Text();
  if (lines_.empty() || indexedSize_ + added < removed ||
      indexedSize_ + added - removed != text.size()) {
    Reindex();
    viewport()->update();
    return;
  }
  // From the line holding the byte before the edit (a CR there may now pair
  // with an LF) to the first line that starts clear of the edit: the lines
  // after that one start where they did, moved by the edit's size.
  auto after = [&](size_t p) {
    return std::upper_bound(lines_.begin(), lines_.end(), p,
                            [](size_t q, const Row& r) { return q < r.start; });
  };
  const auto first = at == 0 ? lines_.begin() : after(at - 1) - 1;
  const auto kept = after(at + removed + 1);
  const size_t from = first->start;
  const size_t to = kept == lines_.end() ? text.size() : kept->start + added - removed;
  std::vector<Row> fresh;
  ScanLines(text, from, to, fresh);
  if (kept != lines_.end()) fresh.pop_back();  // the kept line itself
  for (auto it = kept; it != lines_.end(); ++it) {
    it->start = it->start + added - removed;
    it->end = it->end + added - removed;
  }
  // A key within a line leaves the count of lines as it was: no move of
  // the lines after it.
  if (static_cast<size_t>(kept - first) == fresh.size()) {
    std::copy(fresh.begin(), fresh.end(), first);
  } else {
    const auto firstIndex = first - lines_.begin();
    lines_.erase(first, kept);
    lines_.insert(lines_.begin() + firstIndex, fresh.begin(), fresh.end());
  }
  for (const Row& r : fresh) widest_ = std::max(widest_, ColumnsAtMost(text, r.start, r.end));
  indexedSize_ = text.size();
  if (wrap_) BuildRows(text);
  anchor_ = std::min(anchor_, text.size());
  caret_ = std::min(caret_, text.size());
  UpdateScrollBars();
  viewport()->update();
}

void OutputView::TextSpliced(const Splice& splice) {
  Reindex();
  redo_.clear();
  Step step;
  step.splice = splice;
  step.anchorBefore = anchor_;
  step.caretBefore = caret_;
  undo_.push_back(std::move(step));
  viewport()->update();
}

bool OutputView::ApplySplice(Step& step) {
  const Splice* reverse = splicer_ ? splicer_(*step.splice) : nullptr;
  if (!reverse) return false;
  step.splice = *reverse;
  Reindex();
  return true;
}

void OutputView::SetColoured(bool coloured) {
  if (coloured == coloured_) return;
  coloured_ = coloured;
  viewport()->update();
}

void OutputView::Reindex() {
  const std::string_view text = Text();
  BuildLines(text);
  BuildRows(text);
  indexedSize_ = text.size();
  anchor_ = std::min(anchor_, text.size());
  caret_ = std::min(caret_, text.size());
  UpdateScrollBars();
}

void OutputView::BuildLines(std::string_view text) {
  lines_.clear();
  ScanLines(text, 0, text.size(), lines_);
  widest_ = 0;
  // Tabs are rare: only a text that holds one has its lines' tabs counted.
  const bool tabs = !text.empty() && std::memchr(text.data(), '\t', text.size()) != nullptr;
  for (const Row& r : lines_)
    widest_ = std::max(widest_, tabs ? ColumnsAtMost(text, r.start, r.end) : r.end - r.start);
}

void OutputView::ScanLines(std::string_view text, size_t from, size_t to, std::vector<Row>& out) {
  const char* base = text.data();
  // A segment holds no line feed; a carriage return in it ends a line alone.
  auto segment = [&](size_t start, size_t end) {
    while (start < end) {
      const void* cr = std::memchr(base + start, '\r', end - start);
      if (!cr) break;
      const size_t at = static_cast<size_t>(static_cast<const char*>(cr) - base);
      out.push_back({start, at});
      start = at + 1;
    }
    out.push_back({start, end});
  };
  while (from < to) {
    const void* lf = std::memchr(base + from, '\n', to - from);
    if (!lf) break;
    const size_t at = static_cast<size_t>(static_cast<const char*>(lf) - base);
    const size_t end = at > from && base[at - 1] == '\r' ? at - 1 : at;
    segment(from, end);
    from = at + 1;
  }
  segment(from, to);
}

const LineMetrics& OutputView::Metrics() const {
  // Measured again on another screen's resolution too, which changes the
  // widths without a font change.
  const QWidget* device = viewport();
  const auto resolution = std::pair{device->logicalDpiX(), device->devicePixelRatioF()};
  if (!metrics_ || resolution != metricsResolution_) {
    metrics_.emplace(font(), device);
    metricsResolution_ = resolution;
  }
  return *metrics_;
}

int OutputView::Columns() const {
  const qreal room = viewport()->width() - 2 * kMargin;
  return std::max(1, static_cast<int>(std::floor(room / Metrics().ColumnWidth())));
}

void OutputView::BuildRows(std::string_view text) {
  rows_.clear();
  wrapColumns_ = Columns();
  if (!wrap_) return;
  rows_.reserve(lines_.size());
  const auto columns = static_cast<size_t>(wrapColumns_);
  const LineMetrics& metrics = Metrics();
  const qreal width = wrapColumns_ * metrics.ColumnWidth();
  for (const Row& line : lines_) {
    size_t from = line.start;
    const bool plain = metrics.Columnar(text.substr(line.start, line.end - line.start));
    // A plain line of no more bytes than columns fits.
    while (!plain || line.end - from > columns) {
      const std::string_view rest = text.substr(from, line.end - from);
      size_t cut = from + (plain ? columns : metrics.FitsIn(rest, width));
      if (cut >= line.end) break;
      // After the row's last space, as a text edit wraps; a row without one
      // is cut where it is full.
      const std::string_view part = text.substr(from, cut - from);
      const size_t space = part.find_last_of(' ');
      if (space != std::string_view::npos && space + 1 < part.size()) cut = from + space + 1;
      rows_.push_back({from, cut});
      from = cut;
    }
    rows_.push_back({from, line.end});
  }
}

const std::vector<OutputView::Row>& OutputView::Rows() const { return wrap_ ? rows_ : lines_; }

void OutputView::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  BuildRows(Text());
  UpdateScrollBars();
  EnsureCaretVisible();
  viewport()->update();
}

void OutputView::UpdateScrollBars() {
  const QFontMetrics fm = fontMetrics();
  const int page = std::max(1, (viewport()->height() - kMargin) / fm.lineSpacing());
  const auto rows = static_cast<int>(std::min<size_t>(Rows().size(), INT32_MAX));
  verticalScrollBar()->setRange(0, std::max(0, rows - page));
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setSingleStep(1);
  const qreal cw = Metrics().ColumnWidth();
  const int64_t wide =
      wrap_ ? 0
            : static_cast<int64_t>(std::ceil(static_cast<qreal>(widest_ + 1) * cw)) + 2 * kMargin;
  const int64_t over = std::max<int64_t>(0, wide - viewport()->width());
  horizontalScrollBar()->setRange(0, static_cast<int>(std::min<int64_t>(over, INT32_MAX)));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(std::max(1, qRound(cw)));
}

void OutputView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (wrap_ && Columns() != wrapColumns_) BuildRows(Text());
  UpdateScrollBars();
}

void OutputView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    metrics_.reset();
    BuildRows(Text());
    UpdateScrollBars();
  }
}

QString OutputView::ShownText() const {
  const std::string_view text = Text();
  std::string shown;
  shown.reserve(text.size());
  for (const Row& line : lines_) {
    if (&line != &lines_.front()) shown += '\n';
    shown.append(text.substr(line.start, line.end - line.start));
  }
  return QString::fromStdString(shown);
}

size_t OutputView::FirstVisibleRow() const {
  return static_cast<size_t>(verticalScrollBar()->value());
}

size_t OutputView::RowOf(size_t position) const {
  const std::vector<Row>& rows = Rows();
  // The last row starting at or before the position.
  const auto after = std::upper_bound(rows.begin(), rows.end(), position,
                                      [](size_t p, const Row& r) { return p < r.start; });
  return after == rows.begin() ? 0 : static_cast<size_t>(after - rows.begin() - 1);
}

std::string_view OutputView::RowText(const Row& row) const {
  return Text().substr(row.start, row.end - row.start);
}

qreal OutputView::XInRow(const Row& row, size_t position) const {
  const size_t to = std::clamp(position, row.start, row.end);
  return Metrics().XOf(RowText(row), to - row.start);
}

size_t OutputView::PositionInRow(size_t row, qreal x) const {
  const Row& r = Rows()[row];
  return r.start + Metrics().OffsetAt(RowText(r), x);
}

qreal OutputView::PreeditX() const {
  if (preedit_.isEmpty()) return 0;
  const QString composed = preedit_.left(std::clamp<qsizetype>(preeditCursor_, 0, preedit_.size()));
  return Metrics().XOf(composed.toStdString(), composed.toUtf8().size());
}

QPointF OutputView::CaretPointF() const {
  const QFontMetrics fm = fontMetrics();
  const size_t row = RowOf(caret_);
  const qreal x = XInRow(Rows()[row], caret_) + PreeditX();
  const auto shown = static_cast<int64_t>(row) - verticalScrollBar()->value();
  return {kMargin + x - horizontalScrollBar()->value(),
          static_cast<qreal>(kMargin + static_cast<int>(shown) * fm.lineSpacing())};
}

size_t OutputView::PositionAt(QPointF point) const {
  const QFontMetrics fm = fontMetrics();
  const int64_t y =
      static_cast<int64_t>(std::max<qreal>(0, point.y() - kMargin)) / fm.lineSpacing();
  const size_t row =
      std::min<size_t>(static_cast<size_t>(y + verticalScrollBar()->value()), Rows().size() - 1);
  return PositionInRow(row, point.x() - kMargin + horizontalScrollBar()->value());
}

void OutputView::Fresh() {
  if (Text().size() != indexedSize_) Reindex();
}

void OutputView::paintEvent(QPaintEvent*) {
  Fresh();
  QPainter painter(viewport());
  const int lh = fontMetrics().lineSpacing();
  const std::vector<Row>& rows = Rows();
  const size_t first = FirstVisibleRow();
  const size_t count = static_cast<size_t>(viewport()->height() / lh + 2);
  for (size_t r = first; r < rows.size() && r < first + count; ++r)
    PaintRow(painter, r, kMargin + static_cast<int>(r - first) * lh);
  if (hasFocus() && caretShown_) {
    const QPointF at = CaretPointF();
    painter.fillRect(QRectF(at.x(), at.y(), 1, lh), palette().color(QPalette::Text));
  }
}

QColor OutputView::RowColour(size_t r) const {
  const QColor plain = palette().color(QPalette::Text);
  if (!coloured_) return plain;
  // A wrapped row takes the colour of the line it is part of.
  const Row& row = Rows()[r];
  const auto line = std::upper_bound(lines_.begin(), lines_.end(), row.start,
                                     [](size_t p, const Row& l) { return p < l.start; }) -
                    1;
  const std::optional<QColor> colour =
      LineTypeColour(RowText(*line), IsDark(palette().color(QPalette::Base)));
  return colour.value_or(plain);
}

void OutputView::PaintRow(QPainter& painter, size_t r, int top) {
  const QFontMetrics fm = fontMetrics();
  const LineMetrics& metrics = Metrics();
  const int dx = horizontalScrollBar()->value();
  const int baseline = top + fm.ascent();
  const std::vector<Row>& rows = Rows();
  const Row& row = rows[r];
  std::string_view line = RowText(row);
  // The text being composed stands at the caret until it is committed.
  const bool composing = !preedit_.isEmpty() && RowOf(caret_) == r;
  std::string composed;
  if (composing) {
    const size_t at = caret_ - row.start;
    composed.append(line.substr(0, at)).append(preedit_.toStdString()).append(line.substr(at));
    line = composed;
  }
  // Only what lies in view is drawn, so a very long line costs what shows.
  const qreal left = kMargin - dx;
  auto draw = [&] {
    metrics.Draw(painter, left, baseline, line, dx - kMargin, dx + viewport()->width());
  };
  const QPalette& pal = palette();
  painter.setPen(RowColour(r));
  draw();
  if (composing) {
    const size_t at = caret_ - row.start;
    const qreal x0 = metrics.XOf(composed, at);
    const qreal x1 = metrics.XOf(composed, at + static_cast<size_t>(preedit_.toUtf8().size()));
    painter.drawLine(QPointF(left + x0, baseline + 1), QPointF(left + x1, baseline + 1));
  }
  // The selected part, with the line end when it is selected.
  const size_t selFrom = SelectionStart(), selTo = SelectionEnd();
  const bool lastOfLine = r + 1 == rows.size() || rows[r + 1].start != row.end;
  const size_t rowTo = lastOfLine ? row.end + 1 : row.end;
  if (selTo <= selFrom || selFrom >= rowTo || selTo <= row.start) return;
  const qreal x0 = XInRow(row, std::max(selFrom, row.start));
  qreal x1 = XInRow(row, std::min(selTo, row.end));
  if (lastOfLine && selTo > row.end) x1 += metrics.ColumnWidth();
  const QRectF mark(left + x0, top, x1 - x0, fm.lineSpacing());
  painter.fillRect(mark, pal.color(QPalette::Highlight));
  painter.save();
  painter.setClipRect(mark);
  painter.setPen(pal.color(QPalette::HighlightedText));
  draw();
  painter.restore();
}

void OutputView::Select(size_t anchor, size_t caret) {
  const std::string_view text = Text();
  auto held = [&](size_t p) { return CharacterStart(text, p); };
  anchor_ = held(anchor);
  caret_ = held(caret);
  goalX_ = -1;
  EnsureCaretVisible();
  RestartBlink();
  viewport()->update();
  emit selectionMoved();
}

void OutputView::MoveTo(size_t position, bool keepAnchor) {
  caret_ = position;
  if (!keepAnchor) anchor_ = position;
  EnsureCaretVisible();
  RestartBlink();
  viewport()->update();
  emit selectionMoved();
}

void OutputView::EnsureCaretVisible() {
  const std::vector<Row>& rows = Rows();
  if (rows.empty()) return;
  const auto row = static_cast<int>(std::min<size_t>(RowOf(caret_), INT32_MAX));
  QScrollBar* v = verticalScrollBar();
  if (row < v->value())
    v->setValue(row);
  else if (row >= v->value() + v->pageStep())
    v->setValue(row - v->pageStep() + 1);
  if (wrap_) return;
  const int x =
      kMargin + static_cast<int>(std::ceil(XInRow(rows[static_cast<size_t>(row)], caret_)));
  QScrollBar* h = horizontalScrollBar();
  const int width = viewport()->width();
  if (x - kMargin < h->value())
    h->setValue(std::max(0, x - width / 3));
  else if (x + kMargin > h->value() + width)
    h->setValue(x + kMargin - width + width / 3);
}

size_t OutputView::NextPosition(size_t p) const { return NextCharacter(Text(), p); }

size_t OutputView::PreviousPosition(size_t p) const { return PreviousCharacter(Text(), p); }

size_t OutputView::NextWord(size_t p) const {
  const std::string_view text = Text();
  if (p >= text.size()) return text.size();
  if (IsBreak(text[p])) {
    p = NextPosition(p);
  } else {
    const Kind kind = KindOf(text[p]);
    while (p < text.size() && !IsBreak(text[p]) && KindOf(text[p]) == kind) ++p;
  }
  while (p < text.size() && KindOf(text[p]) == Kind::Space) ++p;
  return p;
}

size_t OutputView::PreviousWord(size_t p) const {
  const std::string_view text = Text();
  while (p > 0 && KindOf(text[p - 1]) == Kind::Space) --p;
  if (p == 0) return 0;
  if (IsBreak(text[p - 1])) return PreviousPosition(p);
  const Kind kind = KindOf(text[p - 1]);
  while (p > 0 && !IsBreak(text[p - 1]) && KindOf(text[p - 1]) == kind) --p;
  return p;
}

std::string OutputView::SelectedText() const {
  return std::string(Text().substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

QString OutputView::SelectedLines() const {
  const std::string_view s = Text().substr(SelectionStart(), SelectionEnd() - SelectionStart());
  std::string lines;
  lines.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
      lines += '\n';
    } else {
      lines += s[i];
    }
  }
  return QString::fromStdString(lines);
}

bool OutputView::Apply(size_t at, size_t count, std::string_view with) {
  if (!editor_ || !editor_(at, count, with)) return false;
  if (Text().size() != indexedSize_) Reindex();
  return true;
}

bool OutputView::Edit(size_t at, size_t count, std::string_view with, bool typing) {
  if (!editor_) return false;
  Step step{at,
            std::string(Text().substr(at, count)),
            std::string(with),
            anchor_,
            caret_,
            typing,
            std::nullopt};
  if (!Apply(at, count, with)) return false;
  caret_ = anchor_ = std::min(at + with.size(), Text().size());
  goalX_ = -1;
  redo_.clear();
  Step* last = undo_.empty() ? nullptr : &undo_.back();
  // Characters typed one after another are taken back together.
  if (typing && count == 0 && last && last->typing && last->removed.empty() &&
      last->at + last->added.size() == at && with.find('\r') == std::string_view::npos) {
    last->added += with;
  } else {
    undo_.push_back(std::move(step));
  }
  EnsureCaretVisible();
  viewport()->update();
  emit selectionMoved();
  return true;
}

void OutputView::Type(const QString& text) {
  const size_t from = SelectionStart();
  Edit(from, SelectionEnd() - from, WithCrLf(text), true);
}

void OutputView::DeleteSelection() {
  if (SelectionEnd() > SelectionStart())
    Edit(SelectionStart(), SelectionEnd() - SelectionStart(), {}, false);
}

void OutputView::Undo() {
  if (undo_.empty() || !editor_) return;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  if (step.splice) {
    if (!ApplySplice(step)) return;
    const size_t anchor = step.anchorBefore, caret = step.caretBefore;
    redo_.push_back(std::move(step));
    Select(anchor, caret);
    return;
  }
  if (!Apply(step.at, step.added.size(), step.removed)) return;
  const size_t anchor = step.anchorBefore, caret = step.caretBefore;
  redo_.push_back(std::move(step));
  Select(anchor, caret);
  emit selectionMoved();
}

void OutputView::Redo() {
  if (redo_.empty() || !editor_) return;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  if (step.splice) {
    if (!ApplySplice(step)) return;
    undo_.push_back(std::move(step));
    Select(0, 0);
    return;
  }
  if (!Apply(step.at, step.removed.size(), step.added)) return;
  const size_t caret = step.at + step.added.size();
  step.typing = false;
  undo_.push_back(std::move(step));
  Select(caret, caret);
  emit selectionMoved();
}

void OutputView::Copy() const {
  if (SelectionEnd() > SelectionStart()) QApplication::clipboard()->setText(SelectedLines());
}

void OutputView::Cut() {
  Copy();
  DeleteSelection();
}

void OutputView::Paste() {
  const QString text = QApplication::clipboard()->text();
  if (!text.isEmpty()) Type(text);
}

void OutputView::SelectAll() {
  anchor_ = 0;
  MoveTo(Text().size(), true);
}

size_t OutputView::LineStartOf(size_t position) const { return Rows()[RowOf(position)].start; }

size_t OutputView::LineEndOf(size_t position) const { return Rows()[RowOf(position)].end; }

void OutputView::keyPressEvent(QKeyEvent* e) {
  Fresh();
  static const int kPassing[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control,
                                 Qt::Key_Alt, Qt::Key_Meta,    Qt::Key_AltGr};
  if (std::find(std::begin(kPassing), std::end(kPassing), e->key()) == std::end(kPassing))
    tabPasses_ = false;
  const std::string_view text = Text();
  const std::vector<Row>& rows = Rows();
  auto vertical = [&](int64_t by, bool keep) {
    const size_t row = RowOf(caret_);
    if (goalX_ < 0) goalX_ = XInRow(rows[row], caret_);
    const qreal goal = goalX_;
    const int64_t to = std::clamp<int64_t>(static_cast<int64_t>(row) + by, 0,
                                           static_cast<int64_t>(rows.size()) - 1);
    size_t position = PositionInRow(static_cast<size_t>(to), goal);
    if (to == static_cast<int64_t>(row)) position = by < 0 ? rows[row].start : rows[row].end;
    if (std::abs(by) > 1) {
      QScrollBar* v = verticalScrollBar();
      v->setValue(v->value() + static_cast<int>(by));
    }
    MoveTo(position, keep);
    goalX_ = goal;
  };
  const int page = std::max(1, verticalScrollBar()->pageStep());
  struct Move {
    QKeySequence::StandardKey move, select;
    std::function<void(bool)> go;
  };
  const Move moves[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
       [&](bool k) { MoveTo(!k && caret_ != anchor_ ? SelectionEnd() : NextPosition(caret_), k); }},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       [&](bool k) {
         MoveTo(!k && caret_ != anchor_ ? SelectionStart() : PreviousPosition(caret_), k);
       }},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
       [&](bool k) { MoveTo(NextWord(caret_), k); }},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       [&](bool k) { MoveTo(PreviousWord(caret_), k); }},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, [&](bool k) { vertical(1, k); }},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
       [&](bool k) { vertical(-1, k); }},
      {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
       [&](bool k) { vertical(page, k); }},
      {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
       [&](bool k) { vertical(-page, k); }},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
       [&](bool k) { MoveTo(LineStartOf(caret_), k); }},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
       [&](bool k) { MoveTo(LineEndOf(caret_), k); }},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
       [&](bool k) { MoveTo(0, k); }},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
       [&](bool k) { MoveTo(text.size(), k); }},
  };
  for (const Move& m : moves) {
    if (e->matches(m.move) || e->matches(m.select)) {
      const bool keep = e->matches(m.select);
      m.go(keep);
      // Up and down keep the column they started from.
      const auto index = &m - moves;
      if (index < 4 || index >= 8) goalX_ = -1;
      e->accept();
      return;
    }
  }
  if (e->matches(QKeySequence::Undo)) return Undo();
  if (e->matches(QKeySequence::Redo)) return Redo();
  if (e->matches(QKeySequence::Copy)) return Copy();
  if (e->matches(QKeySequence::Cut)) return Cut();
  if (e->matches(QKeySequence::Paste)) return Paste();
  if (e->matches(QKeySequence::SelectAll)) return SelectAll();
  const bool selected = SelectionEnd() > SelectionStart();
  if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
    if (selected) return DeleteSelection();
    const size_t from = PreviousPosition(caret_);
    if (from < caret_) Edit(from, caret_ - from, {}, false);
    return;
  }
  if (e->matches(QKeySequence::Delete)) {
    if (selected) return DeleteSelection();
    const size_t to = NextPosition(caret_);
    if (to > caret_) Edit(caret_, to - caret_, {}, false);
    return;
  }
  if (e->matches(QKeySequence::DeleteStartOfWord) && !selected) {
    const size_t from = PreviousWord(caret_);
    if (from < caret_) Edit(from, caret_ - from, {}, false);
    return;
  }
  if (e->matches(QKeySequence::DeleteEndOfWord) && !selected) {
    const size_t to = NextWord(caret_);
    if (to > caret_) Edit(caret_, to - caret_, {}, false);
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return Type(QStringLiteral("\n"));
  // Control with a letter is a command, never text.
  const Qt::KeyboardModifiers command = e->modifiers() & ~Qt::ShiftModifier;
  const QString typed = e->text();
  if (!typed.isEmpty() && command != Qt::ControlModifier &&
      std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c == '\t'; })) {
    Type(typed);
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

bool OutputView::focusNextPrevChild(bool next) {
  return tabPasses_ && QAbstractScrollArea::focusNextPrevChild(next);
}

void OutputView::inputMethodEvent(QInputMethodEvent* e) {
  Fresh();
  // The composed text is drawn, never part of the text until committed.
  preedit_ = e->preeditString();
  preeditCursor_ = static_cast<int>(preedit_.size());
  for (const QInputMethodEvent::Attribute& a : e->attributes())
    if (a.type == QInputMethodEvent::Cursor) preeditCursor_ = a.start;
  if (!e->commitString().isEmpty()) Type(e->commitString());
  EnsureCaretVisible();
  viewport()->update();
  e->accept();
}

QVariant OutputView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle)
    return QRect(CaretPoint(), QSize(1, fontMetrics().lineSpacing()));
  if (query == Qt::ImEnabled) return true;
  if (query == Qt::ImFont) return font();
  if (query == Qt::ImCursorPosition || query == Qt::ImAnchorPosition) {
    const size_t start = LineStartOf(query == Qt::ImCursorPosition ? caret_ : anchor_);
    const size_t at = query == Qt::ImCursorPosition ? caret_ : anchor_;
    return QString::fromUtf8(Text().substr(start, at - start)).size();
  }
  if (query == Qt::ImSurroundingText) {
    const size_t start = LineStartOf(caret_);
    const std::string_view line = Text().substr(start, LineEndOf(caret_) - start);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
  return QAbstractScrollArea::inputMethodQuery(query);
}

void OutputView::mousePressEvent(QMouseEvent* e) {
  Fresh();
  tabPasses_ = false;
  if (e->button() != Qt::LeftButton) return;
  dragging_ = true;
  MoveTo(PositionAt(e->position()), e->modifiers() & Qt::ShiftModifier);
  goalX_ = -1;
}

void OutputView::mouseMoveEvent(QMouseEvent* e) {
  Fresh();
  if (dragging_ && (e->buttons() & Qt::LeftButton)) MoveTo(PositionAt(e->position()), true);
}

void OutputView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) dragging_ = false;
}

void OutputView::mouseDoubleClickEvent(QMouseEvent* e) {
  Fresh();
  if (e->button() != Qt::LeftButton) return;
  const std::string_view text = Text();
  const size_t at = PositionAt(e->position());
  size_t from = at, to = at;
  const size_t lineFrom = LineStartOf(at), lineTo = LineEndOf(at);
  const size_t probe = at < lineTo ? at : (at > lineFrom ? at - 1 : at);
  if (probe < lineTo) {
    const Kind kind = KindOf(text[probe]);
    from = probe;
    to = probe;
    while (from > lineFrom && KindOf(text[from - 1]) == kind) --from;
    while (to < lineTo && KindOf(text[to]) == kind) ++to;
  }
  anchor_ = from;
  MoveTo(to, true);
}

void OutputView::contextMenuEvent(QContextMenuEvent* e) {
  Fresh();
  QMenu menu(this);
  const bool selected = SelectionEnd() > SelectionStart();
  menu.addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { Undo(); })->setEnabled(CanUndo());
  menu.addAction(tr("&Redo"), QKeySequence::Redo, this, [this] { Redo(); })->setEnabled(CanRedo());
  menu.addSeparator();
  menu.addAction(tr("Cu&t"), QKeySequence::Cut, this, [this] { Cut(); })->setEnabled(selected);
  menu.addAction(tr("&Copy"), QKeySequence::Copy, this, [this] { Copy(); })->setEnabled(selected);
  menu.addAction(tr("&Paste"), QKeySequence::Paste, this, [this] { Paste(); })
      ->setEnabled(!QApplication::clipboard()->text().isEmpty());
  menu.addAction(tr("Delete"), this, [this] { DeleteSelection(); })->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(tr("Select All"), QKeySequence::SelectAll, this, [this] { SelectAll(); })
      ->setEnabled(!Text().empty());
  menu.exec(e->globalPos());
}

void OutputView::RestartBlink() {
  caretShown_ = true;
  if (blinkTimer_) killTimer(blinkTimer_);
  blinkTimer_ = 0;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) blinkTimer_ = startTimer(flash / 2);
}

void OutputView::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  // Reached by Tab from the other controls: Tab goes on through the window
  // until the box is used (a click, a key), and only then types a tab.
  tabPasses_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
  RestartBlink();
  viewport()->update();
}

void OutputView::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  if (blinkTimer_) killTimer(blinkTimer_);
  blinkTimer_ = 0;
  viewport()->update();
}

void OutputView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != blinkTimer_) return QAbstractScrollArea::timerEvent(e);
  caretShown_ = !caretShown_;
  viewport()->update(QRect(CaretPoint() - QPoint(1, 0), QSize(3, fontMetrics().lineSpacing())));
}

}  // namespace quillon::gui
