/*
 * Checks how RTF, plain text and arbitrary bytes are read, and that the program's help file covers
 * what the program offers. ReadRtf turns bytes into paragraphs of formatted runs, from which
 * PlainText and ToHtml derive the strings that the case tables compare. ExpectWellFormed holds the
 * properties required of any input, so the random, cut and damaged inputs need no expected text.
 * The closing tests load the help source through a fixture and search its plain text for type
 * names, menu captions and settings.
 */
#include "gui/rtf_text.h"

#include <gtest/gtest.h>

#include "generation/types/primitive_types.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "form_fixture.h"
#include "window/main_menu.h"

namespace quillon {
namespace {

using namespace std::string_literals;

// Whether the text is well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(std::string_view s) {
  // One round decodes one code point and then moves on by its length. For E2 82 AC the lead gives
  // n = 3 and cp = 2; the next bytes make it 0x82 and then 0x20AC, the euro sign.
  for (size_t i = 0; i < s.size();) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    size_t n = 0;
    uint32_t cp = 0, min = 0;
    // The high bits of the lead byte give the length, and `min` is the smallest value that needs
    // that length. A stray continuation byte (0x80 to 0xBF) matches none of the patterns and is
    // refused.
    if (lead < 0x80)
      n = 1, cp = lead;
    else if ((lead & 0xE0) == 0xC0)
      n = 2, cp = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
      n = 3, cp = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
      n = 4, cp = lead & 0x07, min = 0x10000;
    else
      return false;
    // A sequence cut off by the end must be refused before the loop below indexes its missing
    // bytes.
    if (i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((b(i + k) & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes are meant
    // for.
    if (n > 1 && cp < min) return false;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
    i += n;
  }
  return true;
}

// What every document must be, however bad its input: valid UTF-8 without
// NUL or control characters (tab and line break apart), and no empty run.
void ExpectWellFormed(const RtfDocument& doc, const std::string& what) {
  // The ASSERT macros return from this helper only, so a caller that loops over many inputs goes
  // on with the next one. `what` names the input in the failure message.
  for (const RtfParagraph& paragraph : doc.Paragraphs) {
    for (const RtfRun& run : paragraph.Runs) {
      ASSERT_FALSE(run.Text.empty()) << what;
      ASSERT_TRUE(IsUtf8(run.Text)) << what;
      // Plain char may be signed, and then UTF-8 bytes from 0x80 up would be negative and count as
      // control characters without the cast.
      for (const char c : run.Text)
        ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') << what;
      ASSERT_GT(run.HalfPoints, 0) << what;
    }
  }
  // The joined outputs are checked as well, since they add line breaks, tags and escapes to the
  // runs.
  ASSERT_TRUE(IsUtf8(PlainText(doc))) << what;
  ASSERT_TRUE(IsUtf8(ToHtml(doc))) << what;
}

std::string Plain(const std::string& rtf) { return PlainText(ReadRtf(rtf)); }
std::string Html(const std::string& rtf) { return ToHtml(ReadRtf(rtf)); }

// Reserving the full size first keeps the very long inputs below to a single allocation.
std::string Repeat(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t k = 0; k < times; ++k) text += piece;
  return text;
}

std::filesystem::path HelpSourcePath() {
  return std::filesystem::path(QUILLON_SOURCE_DIR) / "help" / "quillon.rtf";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so callers assert that the text is not empty before they use it.
std::string HelpSourceText() {
  std::ifstream in(HelpSourcePath(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One input with both of its expected outputs; `name` appears only in failure messages.
struct Snippet {
  const char* name;
  std::string rtf;
  std::string plain;
  std::string html;
};

TEST(ReadRtf, Snippets) {
  // Heading levels follow the rank of the heading sizes within the document, not a fixed ratio to
  // the base. Size 28 is h2 in "headings by size", where 36 is larger, but h1 in "a usual header",
  // where nothing is. Sizes 24 and 22 rank third and fourth there and share h3. A final \par ends
  // its paragraph without opening an empty one.
  const Snippet cases[] = {
      {"one paragraph", R"({\rtf1\ansi Hello world})", "Hello world", "<p>Hello world</p>\n"},
      {"paragraphs", R"({\rtf1 One\par Two\par})", "One\nTwo", "<p>One</p>\n<p>Two</p>\n"},
      {"an empty paragraph", R"({\rtf1 One\par\par Two})", "One\n\nTwo",
       "<p>One</p>\n<p></p>\n<p>Two</p>\n"},
      {"bold and italic", R"({\rtf1 a {\b bold} \i it\i0  c})", "a bold it c",
       "<p>a <b>bold</b> <i>it</i> c</p>\n"},
      {"switched off, and plain", R"({\rtf1\b x\b0 y\b1 z\plain w})", "xyzw",
       "<p><b>x</b>y<b>z</b>w</p>\n"},
      {"bold italic", R"({\rtf1\b\i both\i0  bold})", "both bold",
       "<p><b><i>both</i></b><b> bold</b></p>\n"},
      {"headings by size",
       R"({\rtf1\fs20{\fs36 Title}\par{\b\fs28 Section}\par Body {\b text}\par{\fs24 Sub}\par{\fs22 Small}\par})",
       "Title\nSection\nBody text\nSub\nSmall",
       "<h1>Title</h1>\n<h2><b>Section</b></h2>\n<p>Body "
       "<b>text</b></p>\n<h3>Sub</h3>\n<h3>Small</h3>\n"},
      {"a large word in a paragraph", R"({\rtf1\fs20{\fs36 Big} small\par})", "Big small",
       "<p>Big small</p>\n"},
      {"blanks do not spoil a heading", R"({\rtf1\fs20{\fs32 Head} \par})", "Head ",
       "<h1>Head </h1>\n"},
      {"the size of the first text's outermost group is the base",
       R"({\rtf1\fs36 Title\par\fs20 Body\par\fs40 Larger\par})", "Title\nBody\nLarger",
       "<p>Title</p>\n<p>Body</p>\n<h1>Larger</h1>\n"},
      {"12 points without any \\fs", R"({\rtf1{\fs32 Head}\par text})", "Head\ntext",
       "<h1>Head</h1>\n<p>text</p>\n"},
      {"line break", R"({\rtf1 a\line b})", "a\nb", "<p>a<br>b</p>\n"},
      {"HTML escapes", R"({\rtf1 <a href="x">&'})", "<a href=\"x\">&'",
       "<p>&lt;a href=&quot;x&quot;&gt;&amp;&#39;</p>\n"},
      {"raw line breaks are not text", "{\\rtf1 a\r\nb\n}", "ab", "<p>ab</p>\n"},
      {"a backslash before a line break is \\par", "{\\rtf1 a\\\nb}", "a\nb",
       "<p>a</p>\n<p>b</p>\n"},
      {"a usual header", R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
\viewkind4\uc1\pard\sa120\f0\fs20 {\b\fs28 Intro}\par
\pard Text with \i emphasis\i0 .\par
})",
       "Intro\nText with emphasis.", "<h1><b>Intro</b></h1>\n<p>Text with <i>emphasis</i>.</p>\n"},
  };
  for (const Snippet& c : cases) {
    EXPECT_EQ(Plain(c.rtf), c.plain) << c.name;
    EXPECT_EQ(Html(c.rtf), c.html) << c.name;
  }
}

TEST(ReadRtf, RunsCarryTheirFormat) {
  // A group's format ends with its closing brace, so c is back at size 20 and not bold after b,
  // and d is upright again after c.
  const RtfDocument doc = ReadRtf(R"({\rtf1\fs20 a{\b\fs28 b}{\i c}d\par})");
  const RtfDocument expected{{RtfParagraph{{{"a", false, false, 20},
                                            {"b", true, false, 28},
                                            {"c", false, true, 20},
                                            {"d", false, false, 20}}}},
                             20};
  EXPECT_EQ(doc, expected);
  // The larger b does not make a heading, because the other runs stand at the base size of 20.
  EXPECT_FALSE(doc.Paragraphs[0].IsHeading(doc.BaseHalfPoints));
}

TEST(ReadRtf, TextOfOneFormatIsOneRun) {
  // Runs are split by format and not by groups or control words: the empty group, \b0 on text that
  // is not bold and \fs24 at the default size change nothing, so the text stays in one run.
  const RtfDocument doc = ReadRtf(R"({\rtf1 a{}b{\b0 c}\'e9\u8364?{\fs24 d}})");
  // The literal is in pieces because a hex escape takes in any hex digits that follow: "\xAC"
  // directly before "d" would be read as one escape.
  const RtfDocument expected{{RtfParagraph{{{"ab"
                                             "c"
                                             "\xC3\xA9"
                                             "\xE2\x82\xAC"
                                             "d"}}}},
                             24};
  EXPECT_EQ(doc, expected);
}

TEST(ReadRtf, IsHeadingNeedsVisibleText) {
  // Size 40 is well above the base, but blanks and tabs alone do not count as visible text.
  RtfParagraph blank{{{" \t", false, false, 40}}};
  EXPECT_FALSE(blank.IsHeading(24));
  EXPECT_FALSE(RtfParagraph{}.IsHeading(24));
  // The trailing blank stands at the base size and is ignored, so "Head" alone decides.
  RtfParagraph heading{{{"Head", true, false, 40}, {" ", false, false, 24}}};
  EXPECT_TRUE(heading.IsHeading(24));
  // The size must exceed the base; being equal to it is not enough.
  EXPECT_FALSE(heading.IsHeading(40));
}

struct TextCase {
  const char* name;
  std::string rtf;
  std::string plain;
};

// Beyond comparing the text, this puts the document through the general checks, so the cases below
// also cover the HTML and the runs.
void ExpectPlainTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    const RtfDocument doc = ReadRtf(c.rtf);
    EXPECT_EQ(PlainText(doc), c.plain) << c.name;
    ExpectWellFormed(doc, c.name);
  }
}

TEST(ReadRtf, Escapes) {
  ExpectPlainTexts({
      {"Windows-1252 letter", R"({\rtf1 caf\'e9})", "caf\xC3\xA9"},
      {"upper-case hex", R"({\rtf1 caf\'E9})", "caf\xC3\xA9"},
      {"Windows-1252 euro and quotes", R"({\rtf1 \'80 \'93x\'94})",
       "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
      {"an unassigned Windows-1252 byte", R"({\rtf1 \'81})", "\xEF\xBF\xBD"},
      {"raw bytes are Windows-1252 too", "{\\rtf1 caf\xE9 \x80}", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"\\u with its fallback", R"({\rtf1 \u233?t\u233 ?t})", "\xC3\xA9t\xC3\xA9t"},
      {"a \\' fallback", R"({\rtf1 \u8364\'80!})", "\xE2\x82\xAC!"},
      {"\\uc2", R"({\rtf1\uc2\u8364??x})",
       "\xE2\x82\xAC"
       "x"},
      {"\\uc0", R"({\rtf1\uc0\u8364 x})",
       "\xE2\x82\xAC"
       "x"},
      {"\\uc belongs to its group", R"({\rtf1{\uc2\u8364??}\u8364?x})",
       "\xE2\x82\xAC\xE2\x82\xAC"
       "x"},
      {"a group ends the fallback", R"({\rtf1{\uc2\u8364}ab})",
       "\xE2\x82\xAC"
       "ab"},
      {"negative \\u", R"({\rtf1 \u-4064?})", "\xEF\x80\xA0"},
      {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?!})", "\xF0\x9F\x98\x80!"},
      {"surrogate pair, positive", R"({\rtf1\uc0 \u55357\u56832})", "\xF0\x9F\x98\x80"},
      {"lone high surrogate", R"({\rtf1 \u-10179?x})", "\xEF\xBF\xBDx"},
      {"lone high surrogate at the end", R"({\rtf1 \u-10179?})", "\xEF\xBF\xBD"},
      {"lone low surrogate", R"({\rtf1 \u-8704?x})", "\xEF\xBF\xBDx"},
      {"two high surrogates", R"({\rtf1 \u55357?\u55357?\u56832?})",
       "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"\\u0 is no text", R"({\rtf1 a\u0?b})", "ab"},
      {"control symbols", R"({\rtf1 a\~b\-c\_d\{\}\\})",
       "a\xC2\xA0"
       "bc\xE2\x80\x91"
       "d{}\\"},
      {"tab", R"({\rtf1 a\tab b})", "a\tb"},
      {"symbol words", R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
       "\xE2\x80\x94\xE2\x80\x93\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2"},
      {"the blank after a control word is its end", R"({\rtf1 \fs20 x\fs22  y})", "x y"},
      {"unknown words, with or without parameter", R"({\rtf1 a\foo12 b\bar c\baz-3;d})", "abc;d"},
      {"a minus without digits is text", R"({\rtf1 \foo-x})", "-x"},
  });
}

TEST(ReadRtf, SkipsDestinations) {
  ExpectPlainTexts({
      {"tables",
       R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}Text})",
       "Text"},
      {"info", R"({\rtf1{\info{\title T}{\author A}{\creatim\yr2024}}Text})", "Text"},
      {"\\* with a known word", R"({\rtf1{\*\generator Writer;}Text})", "Text"},
      {"\\* with an unknown word", R"({\rtf1{\*\unknowndest {nested} more}Text})", "Text"},
      {"picture", R"({\rtf1 A{\pict\pngblip 89504e470d0a}B})", "AB"},
      {"headers and footers", R"({\rtf1{\header H}{\footer F}{\headerl x}{\footerr y}Body})",
       "Body"},
      {"object", R"({\rtf1 A{\object\objemb{\*\objclass Paint}{\*\objdata 0105}{\result R}}B})",
       "AB"},
      {"footnote", R"({\rtf1 A{\footnote note}B})", "AB"},
      {"a field shows its result", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})",
       "link"},
      {"binary data in a picture", "{\\rtf1 A{\\pict\\bin4 {}\\\\}B}", "AB"},
      {"binary data anywhere", R"({\rtf1 A\bin3 xyzB})", "AB"},
      {"escaped braces inside a skipped group", R"({\rtf1{\*\x a\}b\{c}C})", "C"},
      {"\\par inside a skipped group", R"({\rtf1 A{\*\x a\par b}B})", "AB"},
      {"a destination word that does not open its group is ignored", R"({\rtf1 A{\b\fonttbl B}})",
       "AB"},
      {"\\* that does not open its group is ignored", R"({\rtf1 A{\b B\*C}})", "ABC"},
  });
}

TEST(ReadRtf, MalformedInput) {
  // A hundred thousand open groups must not exhaust the stack or lose the text, whether they are
  // closed again or not.
  const std::string deep =
      "{\\rtf1 " + Repeat("{", 100000) + "deep" + Repeat("}", 100000) + " after}";
  const std::string unclosed = "{\\rtf1 " + Repeat("{", 100000) + "z";
  ExpectPlainTexts({
      {"empty", "", ""},
      {"only the header", "{\\rtf", ""},
      {"no text", R"({\rtf1 \b})", ""},
      {"unclosed groups", R"({\rtf1 {\b open)", "open"},
      {"a stray closing brace ends the document", R"({\rtf1 one}} two})", "one"},
      {"text after the document", R"({\rtf1 a}garbage)", "a"},
      {"cut in a group", R"({\rtf1 Hello {\b wor)", "Hello wor"},
      {"cut in a control word", R"({\rtf1 Hi\pa)", "Hi"},
      {"cut after a backslash", R"({\rtf1 Hi\)", "Hi"},
      {"cut in a hex escape", R"({\rtf1 Hi\'e)", "Hi"},
      {"cut in \\u's fallback", R"({\rtf1 Hi\uc3\u8364?)", "Hi\xE2\x82\xAC"},
      {"cut in binary data", R"({\rtf1 Hi\bin100 abc)", "Hi"},
      {"NUL bytes", "{\\rtf1 A\0B\\'00C\\u0?D}"s, "ABCD"},
      {"control characters",
       "{\\rtf1 A\x01\x1F\x7F"
       "B\\'7f\\'01C\\u127 \\u150 D}",
       "ABCD"},
      {"bad hex digits", R"({\rtf1 \'zzA\'4gB\'})", "zzAgB"},
      {"huge parameters",
       R"({\rtf1\fs99999999999999999999999 x\u99999999999999?y\uc99999999999 \u65 zzz})",
       "x\xEF\xBF\xBDyA"},
      {"huge \\bin", R"({\rtf1 a\bin999999999999 xyz})", "a"},
      {"negative \\bin", R"({\rtf1 a\bin-5 xyz})", "axyz"},
      {"very long control word", "{\\rtf1 \\" + Repeat("a", 100000) + " x}", "x"},
      {"very long parameter", "{\\rtf1 \\fs" + Repeat("9", 100000) + " x}", "x"},
      {"deep nesting", deep, "deep after"},
      {"deep and unclosed", unclosed, "z"},
      {"plain text", "Hello\r\nWorld\n", "Hello\nWorld"},
      {"plain text lines", "line1\n\rline3\r", "line1\n\nline3"},
      {"plain text in Windows-1252", "caf\xE9", "caf\xC3\xA9"},
      {"plain text in UTF-8", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"plain text with control characters", "a\0b\x01\tc"s, "ab\tc"},
      {"braces without \\rtf", "{not rtf}", "{not rtf}"},
      {"a closing brace alone", "}", "}"},
      {"byte order mark and blanks before RTF", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x"},
      {"byte order mark before plain text", "\xEF\xBB\xBFtext", "text"},
  });
  // Input without text gives no paragraph at all, so callers may not index the first one
  // unchecked.
  EXPECT_TRUE(ReadRtf("").Paragraphs.empty());
  EXPECT_TRUE(ReadRtf("{\\rtf1 }").Paragraphs.empty());
  // Oversized values are capped at 3276 half-points, while zero and negative ones are ignored and
  // leave the default of 24.
  EXPECT_EQ(ReadRtf(R"({\rtf1\fs99999999999 x})").Paragraphs[0].Runs[0].HalfPoints, 3276);
  EXPECT_EQ(ReadRtf(R"({\rtf1\fs0 x\fs-4 y})").Paragraphs[0].Runs[0].HalfPoints, 24);
}

TEST(ReadRtf, GroupsBeyondTheDepthCapShareItsState) {
  // Fifty groups more than the cap, so \b is set where groups no longer keep a state of their own.
  // It must still be gone at " y", after the closing braces have led back to the outer group.
  const int depth = kRtfMaxDepth + 50;
  const std::string rtf = "{\\rtf1 " + Repeat("{", depth) + "\\b x" + Repeat("}", depth) + " y}";
  EXPECT_EQ(Html(rtf), "<p><b>x</b> y</p>\n");
  // The last groups under the cap still restore their state.
  const std::string inner =
      "{\\rtf1 " + Repeat("{", kRtfMaxDepth - 2) + "{\\b x}y" + Repeat("}", kRtfMaxDepth - 2) + "}";
  // The \rtf1 group, kRtfMaxDepth - 2 plain ones and the bold one make exactly kRtfMaxDepth, so
  // the bold group is the last that has its own state, and y must not be bold.
  EXPECT_EQ(Html(inner), "<p><b>x</b>y</p>\n");
}

TEST(ReadRtf, RandomInputNeverBreaksIt) {
  std::mt19937 rng(20240611);  // a fixed start, so every run reads the same inputs
  const std::vector<std::string> tokens = {
      "{",     "}",     "\\",     "\\'",      "\\'e9",  "\\'4", "\\u",     "\\u-", "\\uc",
      "\\b",   "\\b0",  "\\i",    "\\par",    "\\line", "\\fs", "\\plain", "\\*",  "\\fonttbl",
      "\\bin", "\\tab", "\\~",    "\\{",      "-",      "0",    "5",       "9",    "55357",
      "56832", "a",     "f",      " ",        "\r\n",   "\xE9", "\xC3",    "\x80", "\0"s,
      "<",     "&",     "\\pict", "\\header", "\\~"};
  std::uniform_int_distribution<int> length(0, 120);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> token(0, tokens.size() - 1);
  // Of every four inputs, one is raw bytes, one is tokens without a header, which mostly tries the
  // plain text path, and two are tokens inside an RTF document.
  for (int n = 0; n < 4000; ++n) {
    std::string input;
    const int count = length(rng);
    if (n % 4 == 0) {  // any bytes at all
      for (int k = 0; k < count; ++k) input += static_cast<char>(byte(rng));
    } else {
      if (n % 4 != 1) input = "{\\rtf1 ";
      for (int k = 0; k < count; ++k) input += tokens[token(rng)];
    }
    ExpectWellFormed(ReadRtf(input), "input " + std::to_string(n));
  }
}

TEST(ReadRtf, ReadsALargeFileInLinearTime) {
  const std::string help = HelpSourceText();
  // An empty text has to stop the test here, as the searches for \pard and the last brace would
  // find nothing to cut at.
  ASSERT_FALSE(help.empty());
  // The help file's body, repeated to one megabyte, inside one document.
  const std::string body = help.substr(help.find("\\pard"), help.rfind('}') - help.find("\\pard"));
  // The repeated part runs from the first \pard up to the file's last closing brace, leaving both
  // header and brace out. With that brace, the first copy would end the document and the rest
  // would be ignored. The new header supplies the base size.
  std::string rtf = "{\\rtf1\\ansi\\deff0\\fs20 ";
  while (rtf.size() < (1 << 20)) rtf += body;
  rtf += "}";
  // A steady clock is not moved by changes to the system time. The measured span covers both the
  // reading and the HTML.
  const auto start = std::chrono::steady_clock::now();
  const RtfDocument doc = ReadRtf(rtf);
  const std::string html = ToHtml(doc);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Shows that the repeated copies were really read, so that a reader that stops early cannot pass
  // by being quick.
  EXPECT_GT(doc.Paragraphs.size(), 1000u);
  // About 10 ms in a Release build; the bound only catches a reader that
  // stopped being linear, on a loaded machine too.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 1000);
}

// Whole documents or pieces of the help file, cut anywhere or with bytes
// changed, still read into well-formed documents.
TEST(ReadRtf, CutAndDamagedHelpFile) {
  const std::string help = HelpSourceText();
  ASSERT_FALSE(help.empty());
  // Takes prefixes of 0, 97, 194 bytes and so on. Views into the one string avoid copying the file
  // for each cut.
  for (size_t cut = 0; cut < help.size(); cut += 97)
    ExpectWellFormed(ReadRtf(std::string_view(help).substr(0, cut)),
                     "cut at " + std::to_string(cut));
  std::mt19937 rng(7);
  std::uniform_int_distribution<size_t> where(0, help.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 200; ++n) {
    // Damage starts from a fresh copy each time, so it does not build up. Up to 20 bytes are
    // overwritten, fewer if a position is drawn twice, and the length stays the same.
    std::string damaged = help;
    for (int k = 0; k < 20; ++k) damaged[where(rng)] = static_cast<char>(byte(rng));
    ExpectWellFormed(ReadRtf(damaged), "damaged " + std::to_string(n));
  }
}

// Gives each test the help file at three stages: the source in `rtf`, the document read from it in
// `doc`, and the visible words in `text`. The base fixture supplies the form whose menu is
// compared with the help.
class HelpFile : public testing::FormTest {
 protected:
  void SetUp() override {
    rtf = HelpSourceText();
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on the text
    // being there.
    ASSERT_FALSE(rtf.empty()) << HelpSourcePath();
    doc = ReadRtf(rtf);
    text = PlainText(doc);
  }

  // The search is exact, including case and blanks, and a phrase split by a paragraph break in the
  // help is not found. The check is not fatal, so one run lists every missing phrase.
  void ExpectMentions(const std::string& words) {
    EXPECT_NE(text.find(words), std::string::npos) << words;
  }

  std::string rtf;
  RtfDocument doc;
  std::string text;
};

TEST_F(HelpFile, IsPlainRtfWithHeadings) {
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
  // The lower bound also refuses bytes from 0x80 up where char is signed; the upper one does so
  // where it is unsigned. Other characters have to be written as RTF escapes.
  EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return c > 0 && c < 0x7F; }));
  ExpectWellFormed(doc, "help");
  const auto headings =
      std::count_if(doc.Paragraphs.begin(), doc.Paragraphs.end(),
                    [&](const RtfParagraph& p) { return p.IsHeading(doc.BaseHalfPoints); });
  EXPECT_GE(headings, 10);
  const std::string html = ToHtml(doc);
  // The title has to be the first paragraph and the largest heading size in the file, since rank
  // decides the level; the section and subsection titles then follow as h2 and h3.
  EXPECT_TRUE(html.starts_with("<h1><b>Quillon Help</b></h1>\n")) << html.substr(0, 80);
  EXPECT_NE(html.find("<h2><b>The main window</b></h2>"), std::string::npos);
  EXPECT_NE(html.find("<h3><b>Torus names</b></h3>"), std::string::npos);
  // Nothing of the font table or of the control words shows.
  for (const char* leftover : {"Arial", "Courier", "\\par", "\\f1", "\\b", "{", "}"})
    EXPECT_EQ(text.find(leftover), std::string::npos) << leftover;
}

TEST_F(HelpFile, NamesEveryType) {
  // The list comes from the program's own type table, so a type added there fails this test until
  // the help gives both its caption and its command name.
  for (const PrimitiveType& type : PrimitiveTypes()) {
    ExpectMentions(type.caption);
    ExpectMentions(type.commandName);
  }
  for (const char* name :
       {"1-4edge.dat", "1-4ring3.dat", "1-4con3.dat", "1-4cyli.dat", "1-4disc.dat", "1-4ndis.dat",
        "1-4chrd.dat", "1-4dish3.dat", "t04i5000.dat", "48\\"})
    ExpectMentions(name);
}

TEST_F(HelpFile, DescribesEveryMenuItem) {
  // The menu is built as the program builds it, so a new or renamed item has to be described in
  // the help as well.
  for (const MenuGroup& group : MainMenu(form)) {
    for (const MenuItem* item : group.Items) {
      // Groups can hold null entries, which have no caption to look for.
      if (!item) continue;
      std::string caption = item->Caption;
      // The ampersand marks the access key and is not part of the visible caption: "&Open" is
      // looked up as "Open". The erase works on a copy, so the menu item keeps its mark.
      std::erase(caption, '&');
      ExpectMentions(caption);
      if (!item->Shortcut.empty()) ExpectMentions(item->Shortcut);
    }
  }
}

TEST_F(HelpFile, DescribesPreviewSettingsAndTheGenerator) {
  // These names are listed by hand, so a renamed setting, file or option has to be changed here
  // and in the help together.
  for (const char* words : {"QLtemp.dat",
                            "QLtempZ.dat",
                            "LDRAW.INI",
                            "$QUILLON_CONFIG_DIR",
                            "$XDG_CONFIG_HOME/quillon",
                            "~/.config/quillon",
                            "MainLeft",
                            "DataDir",
                            "RenderPath",
                            "TextEditorPath",
                            "CalculatorPath",
                            "Author",
                            "ldview",
                            "quillon-view",
                            "LDrawDir",
                            "LDRAWDIR",
                            "zerobase.dat",
                            "--check",
                            "gnome-text-editor",
                            "xdg-open",
                            "gnome-calculator",
                            "xcalc",
                            "quillon-gen --help",
                            "--answers",
                            "Save As...",
                            "Exit",
                            "zoom bar",
                            "right click",
                            "quillon-gen --batch",
                            "--list-types",
                            "--version",
                            "GNU General Public License"})
    ExpectMentions(words);
}

}  // namespace
}  // namespace quillon
