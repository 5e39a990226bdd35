/*
 * Turns RTF or plain text into paragraphs of formatted runs, and those into plain text or HTML.
 * ReadRtf picks a reader by the opening bytes: ReadPlainText splits lines, while RtfReader walks
 * the input once and hands braces, control sequences and text to their handlers. These share a
 * stack of group states, a count of fallback characters still to skip and a high surrogate waiting
 * for its pair. Text reaches the open paragraph through RunFor, and EndParagraph moves that
 * paragraph to the document. ToHtml needs the finished document, because heading levels come from
 * comparing sizes across its paragraphs.
 */
#include "gui/rtf_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace quillon {
namespace {

constexpr int kMaxParameter = 1000000000;
constexpr int kMaxHalfPoints = 3276;  // 1638 points, the largest size RTF writers offer
constexpr int kMaxFallback = 255;
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes give U+FFFD.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Groups that begin with one of these words hold no text of the document.
constexpr std::array<std::string_view, 48> kSkippedDestinations = {
    "annotation",  "atnauthor",  "atnid",      "author",    "bkmkend",      "bkmkstart",
    "buptim",      "colortbl",   "comment",    "creatim",   "datastore",    "doccomm",
    "docvar",      "fldinst",    "filetbl",    "fonttbl",   "footer",       "footerf",
    "footerl",     "footerr",    "footnote",   "generator", "header",       "headerf",
    "headerl",     "headerr",    "info",       "keywords",  "latentstyles", "listoverridetable",
    "listpicture", "listtable",  "nonshppict", "object",    "objdata",      "operator",
    "pict",        "pntxta",     "pntxtb",     "printim",   "revtbl",       "revtim",
    "rsidtbl",     "stylesheet", "subject",    "tc",        "themedata",    "title"};

// The match is exact, case included, and the list is searched from the front, so its order does
// not matter.
bool IsSkippedDestination(std::string_view word) {
  return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
         kSkippedDestinations.end();
}

char32_t FromWindows1252(unsigned char byte) {
  // Outside 0x80 to 0x9F a byte equals its code point. Byte 0x93 is table index 19, U+201C.
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

// Control characters (but tab and line break) and NUL are never text.
bool IsTextCodePoint(char32_t cp) {
  if (cp == '\t' || cp == '\n') return true;
  return cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0);
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Replacing surrogates and out-of-range values first keeps the output valid UTF-8 whatever comes
  // in.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC takes this branch and becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one well-formed UTF-8 sequence at `i` (no overlong forms, no
// surrogates, nothing above U+10FFFF); false, leaving `i`, when there is none.
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // The caller must pass an `i` inside the text; this byte is read without a check.
  const unsigned char lead = byte(i);
  size_t length = 0;
  // The smallest code point that needs this many bytes; anything below it is an overlong form.
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    ++i;
    return true;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (s.size() - i < length) return false;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // The lead byte alone does not rule out every overlong form: E0 80 AF decodes to 0x2F, below
  // 0x800, and is refused here.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
  i += length;
  return true;
}

bool IsValidUtf8(std::string_view s) {
  char32_t cp = 0;
  for (size_t i = 0; i < s.size();)
    if (!NextUtf8(s, i, cp)) return false;
  return true;
}

// Blanks: space, tab, line break and no-break space.
bool HasVisibleText(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') continue;
    // U+00A0 is the byte pair C2 A0, so both bytes are passed over; C2 before any other byte
    // counts as visible.
    if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
      ++i;
      continue;
    }
    return true;
  }
  return false;
}

bool HasVisibleText(const RtfParagraph& paragraph) {
  return std::any_of(paragraph.Runs.begin(), paragraph.Runs.end(),
                     [](const RtfRun& run) { return HasVisibleText(run.Text); });
}

// Appends text to the paragraph's last run when it has the same format.
std::string& RunFor(RtfParagraph& paragraph, bool bold, bool italic, int halfPoints) {
  // The returned reference lasts only until Runs grows again, so callers append to it at once.
  std::vector<RtfRun>& runs = paragraph.Runs;
  if (runs.empty() || runs.back().Bold != bold || runs.back().Italic != italic ||
      runs.back().HalfPoints != halfPoints)
    runs.push_back(RtfRun{{}, bold, italic, halfPoints});
  return runs.back().Text;
}

bool IsRtf(std::string_view input) {
  size_t i = input.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (i < input.size() &&
         (input[i] == ' ' || input[i] == '\t' || input[i] == '\r' || input[i] == '\n'))
    ++i;
  return input.substr(i).starts_with("{\\rtf");
}

// A text file: one paragraph a line, UTF-8 when valid, else Windows-1252.
RtfDocument ReadPlainText(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  // The encoding is settled for the whole input, so a single malformed byte makes every byte read
  // as Windows-1252.
  const bool utf8 = IsValidUtf8(input);
  RtfDocument doc;
  RtfParagraph paragraph;
  std::string line;
  const auto endLine = [&] {
    // An empty line still becomes a paragraph, one without runs.
    if (!line.empty()) paragraph.Runs.push_back(RtfRun{std::move(line)});
    doc.Paragraphs.push_back(std::move(paragraph));
    paragraph = {};
    // A moved-from string has no specified value, so it is cleared before the next line uses it.
    line.clear();
  };
  for (size_t i = 0; i < input.size();) {
    if (input[i] == '\r' || input[i] == '\n') {
      // CR LF is one break, as is either alone: "a\r\nb\rc" gives three paragraphs.
      i += input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n' ? 2 : 1;
      endLine();
      continue;
    }
    char32_t cp = 0;
    if (!utf8 || !NextUtf8(input, i, cp))
      cp = FromWindows1252(static_cast<unsigned char>(input[i++]));
    if (IsTextCodePoint(cp)) AppendUtf8(line, cp);
  }
  // A break ends a line and does not start one, so "a\n" is one paragraph, not two.
  if (!line.empty()) endLine();
  return doc;
}

// The state of one group. OpenGroup copies the parent's, so format, fallback count and Skip are
// inherited, and changes made inside a group vanish when it closes.
struct GroupState {
  bool Bold = false;
  bool Italic = false;
  int HalfPoints = kRtfDefaultHalfPoints;
  int FallbackCount = 1;  // \ucN
  bool Skip = false;      // a destination whose text is not the document's
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Printable ASCII that stands for itself in RTF text.
bool IsPlainAscii(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }

class RtfReader {
 public:
  explicit RtfReader(std::string_view input) : in_(input) {}

  RtfDocument Read() {
    // IsRtf has made sure of an opening brace, so the first step enters depth 1 and depth_ stays
    // above zero until the closing brace that ends the loop.
    pos_ = in_.find('{');
    stack_.push_back(GroupState{});
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        OpenGroup();
      } else if (c == '}') {
        ++pos_;
        if (CloseGroup()) break;
      } else if (c == '\\') {
        ++pos_;
        ControlSequence();
      } else {
        Text();
      }
    }
    // The input may end right after a high surrogate. stack_[0] is never popped, so there is still
    // a format to emit with.
    FlushPendingSurrogate();
    if (HasVisibleText(paragraph_)) doc_.Paragraphs.push_back(std::move(paragraph_));
    return std::move(doc_);
  }

 private:
  GroupState& Top() { return stack_.back(); }

  void OpenGroup() {
    FlushPendingSurrogate();
    fallbackLeft_ = 0;
    ++depth_;
    // Deeper groups are only counted. CloseGroup makes the same test before it lowers depth_, so
    // at depth 257 nothing is pushed and nothing popped.
    if (depth_ <= kRtfMaxDepth) stack_.push_back(stack_.back());
    groupStart_ = true;
  }

  // True when the outermost group has closed: the document ends there.
  bool CloseGroup() {
    FlushPendingSurrogate();
    fallbackLeft_ = 0;
    groupStart_ = false;
    if (depth_ <= kRtfMaxDepth) stack_.pop_back();
    return --depth_ == 0;
  }

  void Text() {
    const char c = in_[pos_];
    if (Top().Skip) {
      // Braces still matter in a skipped group, to keep the depth right, and so do backslashes,
      // since \{ and \binN can hide braces.
      pos_ = std::min(in_.find_first_of("\\{}", pos_), in_.size());
      return;
    }
    if (c == '\r' || c == '\n' || c == '\0') {  // not text in RTF
      // groupStart_ is left set, so a destination word on the line after its brace still counts as
      // the first.
      ++pos_;
      return;
    }
    groupStart_ = false;
    // One character at a time when it may need mapping, may be a fallback to skip, or must first
    // flush a lone surrogate. The path below appends a whole stretch without those checks.
    if (!IsPlainAscii(c) || fallbackLeft_ > 0 || pendingHigh_ != 0) {
      ++pos_;
      if (!ConsumeFallback()) Emit(FromWindows1252(static_cast<unsigned char>(c)));
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && IsPlainAscii(in_[pos_])) ++pos_;
    FixBase();
    const GroupState& s = Top();
    RunFor(paragraph_, s.Bold, s.Italic, s.HalfPoints).append(in_.substr(start, pos_ - start));
  }

  void ControlSequence() {
    if (pos_ >= in_.size()) return;
    if (IsLetter(in_[pos_])) {
      ControlWord();
      return;
    }
    const char c = in_[pos_++];
    // The character is already consumed, so an escaped brace in a skipped group neither opens nor
    // closes one.
    if (Top().Skip) return;
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    if (c == '*') {
      if (atGroupStart) Top().Skip = true;
      return;
    }
    if (c == '\'') {
      int value = 0, digits = 0;
      for (; digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0; ++digits)
        value = value * 16 + HexValue(in_[pos_++]);
      // The whole \'hh counts as one fallback character. \'e9 gives 14 * 16 + 9 = 233, U+00E9.
      if (!ConsumeFallback() && digits == 2)
        Emit(FromWindows1252(static_cast<unsigned char>(value)));
      return;
    }
    if (ConsumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}': Emit(static_cast<unsigned char>(c)); break;
      case '~': Emit(0x00A0); break;
      case '_': Emit(0x2011); break;
      case '\t': Emit('\t'); break;
      case '\r':
      // A backslash before a raw line break means the same as \par.
      case '\n': EndParagraph(); break;
      default:  // \- and the symbols of index entries and formulas
        break;
    }
  }

  void ControlWord() {
    const size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasParameter = false;
    // A hyphen belongs to the parameter only when a digit follows; otherwise it stays in the input
    // as text.
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    int64_t value = 0;
    for (; pos_ < in_.size() && IsDigit(in_[pos_]); ++pos_) {
      hasParameter = true;
      // Capping at each digit keeps the product within int64_t and the result within int, however
      // many digits follow.
      value = std::min<int64_t>(value * 10 + (in_[pos_] - '0'), kMaxParameter);
    }
    // One space ends the control word and is not text; a second one would be.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    Word(word, hasParameter, static_cast<int>(negative ? -value : value));
  }

  void Word(std::string_view word, bool hasParameter, int parameter) {
    if (word == "bin") {  // binary data of a picture or an object
      // This comes before the Skip test because the raw bytes may hold braces, which would upset
      // the depth even in a skipped group. The jump stops at the end of the input.
      if (parameter > 0) pos_ += std::min<size_t>(parameter, in_.size() - pos_);
      groupStart_ = false;
      return;
    }
    GroupState& s = Top();
    if (s.Skip) return;
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    if (atGroupStart && IsSkippedDestination(word)) {
      s.Skip = true;
      return;
    }
    // A control word counts as one fallback character and then has no effect.
    if (ConsumeFallback()) return;
    // \b and \b1 switch bold on, \b0 off.
    const bool on = !hasParameter || parameter != 0;
    if (word == "par" || word == "sect" || word == "row" || word == "nestrow") {
      EndParagraph();
    } else if (word == "line") {
      Emit('\n');
    } else if (word == "tab" || word == "cell" || word == "nestcell") {
      // A table row "A\cell B\cell\row" becomes the paragraph "A\tB\t".
      Emit('\t');
    } else if (word == "b") {
      s.Bold = on;
    } else if (word == "i") {
      s.Italic = on;
    } else if (word == "plain") {
      s.Bold = s.Italic = false;
      s.HalfPoints = kRtfDefaultHalfPoints;
    } else if (word == "fs") {
      // \fs0, a negative size and a bare \fs all go back to the default.
      s.HalfPoints = hasParameter && parameter > 0 ? std::min(parameter, kMaxHalfPoints)
                                                   : kRtfDefaultHalfPoints;
    } else if (word == "uc") {
      s.FallbackCount = std::clamp(parameter, 0, kMaxFallback);
    } else if (word == "u") {
      if (hasParameter) Unicode(parameter < 0 ? parameter + 65536 : parameter);
    } else if (const char32_t symbol = SymbolWord(word)) {
      Emit(symbol);
    }
  }

  static char32_t SymbolWord(std::string_view word) {
    struct Symbol {
      std::string_view Word;
      char32_t CodePoint;
    };
    static constexpr Symbol kSymbols[] = {{"emdash", 0x2014},    {"endash", 0x2013},
                                          {"lquote", 0x2018},    {"rquote", 0x2019},
                                          {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
                                          {"bullet", 0x2022},    {"enspace", 0x2002},
                                          {"emspace", 0x2003},   {"qmspace", 0x2005}};
    for (const Symbol& symbol : kSymbols)
      if (symbol.Word == word) return symbol.CodePoint;
    // Zero tells Word that this is no symbol, and the word is ignored.
    return 0;
  }

  // \uN: surrogate halves are paired; the fallback characters are skipped.
  void Unicode(int code) {
    const char32_t cp = code < 0 || code > 0xFFFF ? kReplacement : static_cast<char32_t>(code);
    if (cp >= 0xD800 && cp < 0xDC00) {
      // Two high halves in a row: the first can no longer be paired and becomes U+FFFD.
      FlushPendingSurrogate();
      pendingHigh_ = cp;
    } else if (cp >= 0xDC00 && cp < 0xE000) {
      if (pendingHigh_ != 0) {
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. The pending half is cleared
        // before Emit, which would otherwise add a U+FFFD for it.
        const char32_t pair = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (cp - 0xDC00);
        pendingHigh_ = 0;
        Emit(pair);
      } else {
        Emit(kReplacement);
      }
    } else {
      Emit(cp);
    }
    fallbackLeft_ = Top().FallbackCount;
  }

  // Whether the character just read is a fallback of \uN, to be skipped.
  bool ConsumeFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
  }

  void FlushPendingSurrogate() {
    if (pendingHigh_ == 0) return;
    // Cleared before Emit, because Emit calls this method again and would otherwise recurse
    // without end.
    pendingHigh_ = 0;
    Emit(kReplacement);
  }

  void Emit(char32_t cp) {
    FlushPendingSurrogate();
    // A dropped character neither opens a run nor fixes the base size.
    if (!IsTextCodePoint(cp)) return;
    FixBase();
    const GroupState& s = Top();
    AppendUtf8(RunFor(paragraph_, s.Bold, s.Italic, s.HalfPoints), cp);
  }

  void FixBase() {
    if (baseFixed_) return;
    baseFixed_ = true;
    // In {\rtf1\fs20{\fs36 Title}} the first text finds 20 in stack_[1], so the base is 20 and the
    // title counts as larger. Later \fs words do not change it.
    doc_.BaseHalfPoints = stack_[std::min<size_t>(1, stack_.size() - 1)].HalfPoints;
  }

  void EndParagraph() {
    // A waiting surrogate belongs to the paragraph being closed, so it is flushed before the move.
    FlushPendingSurrogate();
    doc_.Paragraphs.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  std::string_view in_;
  size_t pos_ = 0;
  // stack_[0] stands outside every group, stack_[k] for the group at depth
  // k; groups deeper than kRtfMaxDepth share the state at that depth.
  std::vector<GroupState> stack_;
  int depth_ = 0;
  bool groupStart_ = false;  // nothing read yet in the group just opened
  int fallbackLeft_ = 0;
  char32_t pendingHigh_ = 0;  // a high surrogate waiting for its low half
  bool baseFixed_ = false;
  RtfDocument doc_;
  RtfParagraph paragraph_;
};

void AppendEscaped(std::string& out, std::string_view text) {
  // Going byte by byte is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or above
  // and match none of these cases.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\n': out += "<br>"; break;
      default: out += c;
    }
  }
}

// The size of a heading: that of its largest visible text.
int HeadingSize(const RtfParagraph& paragraph) {
  int size = 0;
  // Blanks are left out as in IsHeading, so an oversized space cannot raise the heading's level.
  for (const RtfRun& run : paragraph.Runs)
    if (HasVisibleText(run.Text)) size = std::max(size, run.HalfPoints);
  return size;
}

}  // namespace

bool RtfParagraph::IsHeading(int baseHalfPoints) const {
  bool visible = false;
  for (const RtfRun& run : Runs) {
    if (!HasVisibleText(run.Text)) continue;
    // One visible run at or below the base size is enough to make this an ordinary paragraph.
    if (run.HalfPoints <= baseHalfPoints) return false;
    visible = true;
  }
  return visible;
}

RtfDocument ReadRtf(std::string_view rtf) {
  try {
    return IsRtf(rtf) ? RtfReader(rtf).Read() : ReadPlainText(rtf);
  } catch (...) {  // only running out of memory can get here
    // What was read so far is given up, and the caller gets an empty document.
    return {};
  }
}

std::string PlainText(const RtfDocument& doc) {
  std::string text;
  for (size_t k = 0; k < doc.Paragraphs.size(); ++k) {
    if (k > 0) text += '\n';
    for (const RtfRun& run : doc.Paragraphs[k].Runs) text += run.Text;
  }
  return text;
}

std::string ToHtml(const RtfDocument& doc) {
  std::vector<int> headingSizes;
  for (const RtfParagraph& paragraph : doc.Paragraphs)
    if (paragraph.IsHeading(doc.BaseHalfPoints)) headingSizes.push_back(HeadingSize(paragraph));
  // Largest first and without duplicates, a size's index gives its heading level.
  std::sort(headingSizes.begin(), headingSizes.end(), std::greater<>());
  headingSizes.erase(std::unique(headingSizes.begin(), headingSizes.end()), headingSizes.end());

  std::string html;
  for (const RtfParagraph& paragraph : doc.Paragraphs) {
    std::string tag = "p";
    if (paragraph.IsHeading(doc.BaseHalfPoints)) {
      // The search always succeeds, since the first pass collected the sizes with the same two
      // calls.
      const auto rank =
          std::find(headingSizes.begin(), headingSizes.end(), HeadingSize(paragraph)) -
          headingSizes.begin();
      // Heading sizes 48, 36, 28 and 26 become h1, h2, h3 and h3.
      tag = "h" + std::to_string(std::min<long>(rank + 1, 3));
    }
    html += "<" + tag + ">";
    const std::vector<RtfRun>& runs = paragraph.Runs;
    for (size_t k = 0; k < runs.size();) {
      const bool bold = runs[k].Bold, italic = runs[k].Italic;
      html += bold ? "<b>" : "";
      html += italic ? "<i>" : "";
      // Runs that differ only in size share one pair of tags, because run sizes are not written to
      // the HTML.
      for (; k < runs.size() && runs[k].Bold == bold && runs[k].Italic == italic; ++k)
        AppendEscaped(html, runs[k].Text);
      html += italic ? "</i>" : "";
      html += bold ? "</b>" : "";
    }
    html += "</" + tag + ">\n";
  }
  return html;
}

}  // namespace quillon
