// The output box's text as the logic keeps it (UTF-8, lines ended by CR LF)
// against the text widget's document, which holds one break per line end.
//
// The widget builds one block per paragraph, and that is its slowest step for
// big texts; so a text of many lines is fed with most line ends as line
// separators (U+2028, a break inside a paragraph) and only every n-th as a
// paragraph break. The breaks look the same; only the block count differs.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace quillon::gui {

// Up to this many lines the widget gets one paragraph per line.
inline constexpr int kMaxParagraphs = 16384;

// How many lines to put into one paragraph of the widget for `model`.
int LinesPerParagraph(std::string_view model);

// The widget text for `model`: CR LF, a lone CR and a lone LF each become
// one break; every `linesPerParagraph`-th break is a paragraph break ("\n"),
// the others line separators.
QString ToWidgetText(std::string_view model, int linesPerParagraph);

// ToWidgetText of a part of the model into `out` (whose room is reused), for
// feeding a big text in parts. `line` carries the count of lines since the
// last paragraph break from one part to the next; a part must not end
// between the CR and LF of a line end.
void ToWidgetText(std::string_view model, int linesPerParagraph, int& line, QString& out);

// The widget's raw document text back: paragraph and line separators (and
// any stray line feed) become CR LF; the rest becomes UTF-8.
std::string ToModelText(QStringView raw);

// A byte offset in the model text as a position in the widget's text, and
// back. Each line end counts one position in the widget; values outside the
// text are held within it.
int WidgetPosition(std::string_view model, size_t offset);
size_t ModelOffset(std::string_view model, int position);

// The byte range of `model` that `removed` widget positions from `position`
// stand for.
struct ModelSpan {
  size_t from = 0, to = 0;
};
ModelSpan ModelSpanOf(std::string_view model, int position, int removed);

}  // namespace quillon::gui
