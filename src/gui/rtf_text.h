// A small reader for the rich text of the help file: it turns RTF into
// paragraphs of runs (text, bold, italic, size) that the help window shows
// as HTML. It reads what plain RTF 1 writers use and skips the rest.
//
// What it makes of its input:
// - An input that does not begin with "{\rtf" (after an optional UTF-8 byte
//   order mark and blanks) is plain text: one paragraph a line, read as UTF-8
//   when it is valid UTF-8 and as Windows-1252 otherwise. An empty input is
//   an empty document.
// - Base size: the \fs of the document's outermost group when the first
//   text is read (24, RTF's 12 points, when nothing set it). A size set
//   inside a nested group, {\fs36 Title}, does not count, so a document may
//   open with its title. Plain text has base 24.
// - \'hh and raw bytes above 0x7F are Windows-1252 (the \ansi code page,
//   whatever \ansicpg says); \uN gives the code point N (N + 65536 when
//   negative, surrogate pairs combined, a lone surrogate becomes U+FFFD) and
//   skips the \ucN fallback characters that follow (one by default).
// - \line is "\n" and \tab (and a raw tab) "\t" inside a run's text; \~ is
//   U+00A0, \_ U+2011, \- is dropped. Control characters and NUL never reach
//   the text; the text is always valid UTF-8.
// - Skipped: {\* ...} groups, and groups that begin with \fonttbl,
//   \colortbl, \stylesheet, \info, \pict, \header, \footer, \object,
//   \footnote and the other destinations listed in rtf_text.cpp (such a
//   word skips only as the first word of its group); \binN data too.
// - Malformed input never throws: a \' with bad hex digits is dropped, a
//   parameter saturates at +-1000000000, groups deeper than kRtfMaxDepth
//   share the state of the group at that depth, unclosed groups end with the
//   input, and reading stops where the outermost group closes (what follows
//   a stray "}" that closes it is not read).
// - \par (and \sect, \row) ends a paragraph, an empty one too; \cell is a
//   tab. At the end of the input the open paragraph is kept unless it holds
//   only blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

inline constexpr int kRtfDefaultHalfPoints = 24;
inline constexpr int kRtfMaxDepth = 256;

struct RtfRun {
  std::string Text;  // UTF-8
  bool Bold = false;
  bool Italic = false;
  int HalfPoints = kRtfDefaultHalfPoints;  // \fsN

  bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
  std::vector<RtfRun> Runs;

  // Whether it has visible text and all of it is larger than the base size
  // (blanks of any size do not count).
  bool IsHeading(int baseHalfPoints) const;

  bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
  std::vector<RtfParagraph> Paragraphs;
  int BaseHalfPoints = kRtfDefaultHalfPoints;

  bool operator==(const RtfDocument&) const = default;
};

// Never throws, whatever the bytes.
RtfDocument ReadRtf(std::string_view rtf);

// The paragraphs' texts joined by "\n".
std::string PlainText(const RtfDocument& doc);

// One block a line: headings as <h1> (the largest heading size of the
// document), <h2> (the next) and <h3> (any smaller), other paragraphs as
// <p>; bold and italic as <b> and <i>; & < > " ' escaped, a line break as
// <br>.
std::string ToHtml(const RtfDocument& doc);

}  // namespace quillon
