// The text rules of an INI file, without files (settings/ini_text.h).
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quillon::initext {
namespace {

using namespace std::string_literals;

// Entries before the first header belong to no section, so "top" is not found even under [One]. A
// key with nothing after its "=" reads as an empty string, while a missing key or section gives
// nullopt; callers can tell the two apart.
TEST(IniTextTest, ReadsKeysUnderTheirSectionWithBlanksTrimmed) {
  const std::string text =
      "top=no section\n"
      "[One]\n"
      "  Alpha  =  first value  \n"
      "\tBeta=\t\n"
      "[Two]\n"
      "Alpha=second\n";
  EXPECT_EQ(FindValue(text, "One", "Alpha"), "first value");
  EXPECT_EQ(FindValue(text, "One", "Beta"), "");
  EXPECT_EQ(FindValue(text, "Two", "Alpha"), "second");
  EXPECT_EQ(FindValue(text, "Two", "Beta"), std::nullopt);
  EXPECT_EQ(FindValue(text, "Three", "Alpha"), std::nullopt);
  EXPECT_EQ(FindValue(text, "One", "top"), std::nullopt);
}

TEST(IniTextTest, MatchesSectionsAndKeysWithoutRegardToCase) {
  const std::string text = "[QuIlLoN]\nmAiNlEfT=5\n";
  EXPECT_EQ(FindValue(text, "quillon", "MAINLEFT"), "5");
  // The names asked for are trimmed as well as compared without case, so "  Quillon " still finds
  // [QuIlLoN].
  EXPECT_EQ(FindValue(text, "  Quillon ", " MainLeft "), "5");
}

TEST(IniTextTest, LineKinds) {
  const std::string text =
      "\xEF\xBB\xBF[Bom]\r\n"
      "  ; a=comment\r\n"
      "just text\r\n"
      "  [ Spaced ] ; trailing remark\r\n"
      "[no close\r\n"
      "path=C:\\a;b=c\r\n"
      "[]\r\n";
  // Seven line breaks give seven lines: the break at the very end starts no eighth, empty one.
  const std::vector<Line> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].kind, LineKind::Header);
  EXPECT_EQ(lines[0].name, "Bom");
  // Offsets count bytes from the start of the whole text. The three-byte mark is stepped over, so
  // the first line starts at 3 and its "[" is still seen as the line's first character.
  EXPECT_EQ(lines[0].start, 3u);
  EXPECT_EQ(lines[1].kind, LineKind::Comment);
  EXPECT_EQ(lines[2].kind, LineKind::Other);
  EXPECT_EQ(lines[3].kind, LineKind::Header);
  EXPECT_EQ(lines[3].name, "Spaced");
  EXPECT_EQ(lines[4].kind, LineKind::Other);  // "[" without "]" is no header
  EXPECT_EQ(lines[5].kind, LineKind::Entry);
  EXPECT_EQ(lines[5].name, "path");
  EXPECT_EQ(lines[5].value, "C:\\a;b=c");  // no comments inside values
  EXPECT_EQ(lines[6].kind, LineKind::Header);
  EXPECT_EQ(lines[6].name, "");
  // An empty pair of brackets is a header too, and its empty name is listed like the others.
  EXPECT_EQ(SectionNames(text), (std::vector<std::string>{"Bom", "Spaced", ""}));
  // The leading ";" decides before the "=" is looked at, so "a=comment" never becomes a key of
  // [Bom].
  EXPECT_EQ(FindValue(text, "Bom", "a"), std::nullopt);
  // The unclosed "[no close" line does not end the section above it, so "path" still belongs to
  // [Spaced].
  EXPECT_EQ(FindValue(text, "Spaced", "path"), "C:\\a;b=c");
}

TEST(IniTextTest, FirstSectionAndFirstEntryWin) {
  const std::string text = "[S]\nk=1\nk=2\n[s]\nk=3\nj=4\n";
  EXPECT_EQ(FindValue(text, "S", "k"), "1");
  // "j" stands only under the second [s], which is the same section by name and therefore hidden
  // by the first.
  EXPECT_EQ(FindValue(text, "S", "j"), std::nullopt);
  // The write goes to the entry that a read would find, k=1. The repeated k=2 and the later
  // section keep their values.
  EXPECT_EQ(SetValue(text, "S", "K", "9"), "[S]\nk=9\nk=2\n[s]\nk=3\nj=4\n");
  // AllValues lists the repeats that FindValue hides, but it too stops at the first section: the 3
  // is not in the list.
  EXPECT_EQ(AllValues(text, "s", "K"), (std::vector<std::string>{"1", "2"}));
}

TEST(IniTextTest, SetValueKeepsTheEntrysSpellingAndEverythingElse) {
  const std::string text = "[A]\r\n  MainLeft =  100   \r\nother=x\r\n";
  // The replaced part runs from the first character of the old value to the end of the line. The
  // two blanks before 100 therefore stay, and the three after it go.
  EXPECT_EQ(SetValue(text, "a", "mainleft", "250"), "[A]\r\n  MainLeft =  250\r\nother=x\r\n");
  EXPECT_EQ(SetValue("[A]\nk=\n", "A", "k", "v"), "[A]\nk=v\n");
  // Replacing a value in a last line that has no break adds none; only appended lines bring a
  // break with them.
  EXPECT_EQ(SetValue("[A]\nk=old", "A", "k", "new"), "[A]\nk=new");
  EXPECT_EQ(SetValue("[A]\nk=old\n", "A", "k", ""), "[A]\nk=\n");
}

TEST(IniTextTest, NewKeyGoesAfterTheSectionsLastNonBlankLine) {
  const std::string text = "[A]\nx=1\n; note\n\n\n[B]\ny=2\n";
  // The new line goes below the comment but above the two blank lines, which go on separating [A]
  // from [B].
  EXPECT_EQ(SetValue(text, "A", "z", "3"), "[A]\nx=1\n; note\nz=3\n\n\n[B]\ny=2\n");
  // With nothing but blanks in the section, its header is the last line that is not blank.
  EXPECT_EQ(SetValue("[A]\n\n[B]\n", "A", "z", "3"), "[A]\nz=3\n\n[B]\n");
  EXPECT_EQ(SetValue("[A]\r\n[B]\r\n", "B", "z", "3"), "[A]\r\n[B]\r\nz=3\r\n");
  // Keys are written trimmed, values as given.
  EXPECT_EQ(SetValue("[A]\n", "A", "  k ", " v "), "[A]\nk= v \n");
}

TEST(IniTextTest, NewSectionGoesAtTheEnd) {
  EXPECT_EQ(SetValue("", "Quillon", "MainLeft", "100"), "[Quillon]\nMainLeft=100\n");
  // The section name is trimmed before it is written, and both new lines take the CR LF of the
  // text.
  EXPECT_EQ(SetValue("[A]\r\nx=1\r\n", " B ", "k", "v"), "[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
  // A text without any break falls back to LF, which first ends the open comment line and then
  // both new lines.
  EXPECT_EQ(SetValue("; only a comment", "B", "k", "v"), "; only a comment\n[B]\nk=v\n");
}

TEST(IniTextTest, AFinalLineBreakIsAddedBeforeAnAppendedLine) {
  EXPECT_EQ(SetValue("[A]\r\nx=1", "A", "y", "2"), "[A]\r\nx=1\r\ny=2\r\n");
  EXPECT_EQ(SetValue("[A]\nx=1", "B", "y", "2"), "[A]\nx=1\n[B]\ny=2\n");
  EXPECT_EQ(SetValue("[A]", "A", "y", "2"), "[A]\ny=2\n");
  // A last line ending in a bare CR gets its LF.
  EXPECT_EQ(SetValue("[A]\r\nx=1\r", "A", "y", "2"), "[A]\r\nx=1\r\ny=2\r\n");
  EXPECT_EQ(FindValue("[A]\r\nx=1\r", "A", "x"), "1");
}

TEST(IniTextTest, LineBreakStyle) {
  // The first break in the text sets the style, whatever follows it; a text without breaks counts
  // as LF.
  EXPECT_EQ(LineBreakOf(""), "\n");
  EXPECT_EQ(LineBreakOf("[A]"), "\n");
  EXPECT_EQ(LineBreakOf("[A]\nx=1\r\n"), "\n");
  EXPECT_EQ(LineBreakOf("[A]\r\nx=1\n"), "\r\n");
  // A CR counts as a break of its own only when no LF follows it, as here before "x".
  EXPECT_EQ(LineBreakOf("[A]\rx=1\r\n"), "\r");
}

TEST(IniTextTest, ATextWithCarriageReturnLineEndsIsReadAndEditedInItsOwnStyle) {
  const std::string text = "[A]\rx=1\r; note\r[B]\ry=2\r";
  EXPECT_EQ(FindValue(text, "A", "x"), "1");
  EXPECT_EQ(FindValue(text, "B", "y"), "2");
  EXPECT_EQ(SectionNames(text), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(SetValue(text, "A", "x", "5"), "[A]\rx=5\r; note\r[B]\ry=2\r");
  // The insertion point is found as in LF texts: after the comment, in front of [B].
  EXPECT_EQ(SetValue(text, "A", "z", "3"), "[A]\rx=1\r; note\rz=3\r[B]\ry=2\r");
  EXPECT_EQ(SetValue(text, "C", "k", "v"), text + "[C]\rk=v\r");
  EXPECT_EQ(SetValue("[A]\rx=1", "A", "y", "2"), "[A]\rx=1\ry=2\r");
  EXPECT_EQ(DeleteKey(text, "B", "y"), "[A]\rx=1\r; note\r[B]\r");
  EXPECT_EQ(DeleteSection(text, "A"), "[B]\ry=2\r");
}

TEST(IniTextTest, DeleteKeyRemovesItsLinesOnly) {
  const std::string text = "[A]\r\nk=1\r\n; c\r\nK = 2\r\nj=3\r\n[B]\r\nk=4\r\n";
  // Every spelling and repeat of the key in the section goes. If "K = 2" stayed, the key would
  // read as 2 instead of missing. The comment between them and the same key under [B] stay.
  EXPECT_EQ(DeleteKey(text, "a", "k"), "[A]\r\n; c\r\nj=3\r\n[B]\r\nk=4\r\n");
  EXPECT_EQ(DeleteKey(text, "A", "missing"), text);
  EXPECT_EQ(DeleteKey(text, "C", "k"), text);
  // The deleted last line had no break, and the line above keeps its own.
  EXPECT_EQ(DeleteKey("[A]\nx=1\nk=2", "A", "k"), "[A]\nx=1\n");
}

TEST(IniTextTest, DeleteSectionRemovesHeaderAndAllItsLines) {
  const std::string text = "; top\n[A]\nx=1\n\n; about B\n[B]\ny=2\n[a]\nz=3\n";
  // Both [A] and [a] go, since the second would otherwise come into view once the first was gone.
  // A section reaches down to the next header, so the comment "; about B" counts as part of [A]
  // and goes with it.
  EXPECT_EQ(DeleteSection(text, "A"), "; top\n[B]\ny=2\n");
  EXPECT_EQ(DeleteSection(text, "B"), "; top\n[A]\nx=1\n\n; about B\n[a]\nz=3\n");
  EXPECT_EQ(DeleteSection(text, "C"), text);
  // The byte-order mark is no part of the first section and outlives it.
  EXPECT_EQ(DeleteSection("\xEF\xBB\xBF[A]\nx=1\n", "A"), "\xEF\xBB\xBF");
}

TEST(IniTextTest, SectionEntriesListEachKeyOnceWithItsValue) {
  const std::string text = "[A]\nx = 1\n; c\nY=2\nX=3\nnoequals\n=nameless\n[B]\nz=4\n";
  // "X=3" repeats "x" and is left out, so each value listed is the one FindValue would return.
  // Lines without "=" or without a name are no entries, and keys keep the spelling of the text.
  EXPECT_EQ(SectionEntries(text, "a"),
            (std::vector<std::pair<std::string, std::string>>{{"x", "1"}, {"Y", "2"}}));
  EXPECT_TRUE(SectionEntries(text, "C").empty());
}

TEST(IniTextTest, AppendEntryAddsARepeatedKey) {
  const std::string text = "[386Enh]\ndevice=*vpicd\n\n[other]\n";
  // SetValue would overwrite the first "device"; AppendEntry adds a second one after the section's
  // last line that is not blank.
  EXPECT_EQ(AppendEntry(text, "386ENH", "device", "x.386"),
            "[386Enh]\ndevice=*vpicd\ndevice=x.386\n\n[other]\n");
  // The test function sees the value alone, and only entries of the named key for which it returns
  // true are dropped.
  EXPECT_EQ(DeleteEntriesIf(text + "", "386enh", "DEVICE",
                            [](std::string_view v) { return v == "*vpicd"; }),
            "[386Enh]\n\n[other]\n");
}

TEST(IniTextTest, ValidNamesKeysAndValues) {
  EXPECT_TRUE(IsValidKey("MainLeft"));
  // A "]" or an inner blank does no harm in a key: a line is taken for a header only if it begins
  // with "[".
  EXPECT_TRUE(IsValidKey(" odd key ] "));
  EXPECT_FALSE(IsValidKey(""));
  EXPECT_FALSE(IsValidKey("   "));
  EXPECT_FALSE(IsValidKey("a=b"));
  EXPECT_FALSE(IsValidKey("[a"));
  // The check looks at the trimmed key, because that is what gets written: ";a=1" would read back
  // as a comment.
  EXPECT_FALSE(IsValidKey(" ;a"));
  EXPECT_FALSE(IsValidKey("a\rb"));
  EXPECT_FALSE(IsValidKey("a\nb"));
  // The "s" suffix keeps the NUL and the "b" in the string. A plain literal would end at the NUL
  // and test only "a", which is valid.
  EXPECT_FALSE(IsValidKey("a\0b"s));
  EXPECT_TRUE(IsValidValue(""));
  // Quotes, ";", "=" and brackets are plain characters in a value; only line breaks and NUL are
  // refused.
  EXPECT_TRUE(IsValidValue("\"C:\\ldraw\\l3lab.exe\" -PollSilent ; = [x]"));
  EXPECT_FALSE(IsValidValue("a\r"));
  EXPECT_FALSE(IsValidValue("\nb"));
  EXPECT_FALSE(IsValidValue("a\0b"s));
  EXPECT_TRUE(IsValidSectionName("LDraw Add-On"));
  EXPECT_FALSE(IsValidSectionName(" "));
  // The first "]" would close the header, and the section would read back as "a".
  EXPECT_FALSE(IsValidSectionName("a]b"));
  EXPECT_FALSE(IsValidSectionName("a\nb"));
}

TEST(IniTextTest, UsableTexts) {
  EXPECT_TRUE(IsUsableText(""));
  // "k=" takes two bytes, so this line is exactly kMaxLineBytes long, its break not counted. One
  // more "x" is too many.
  EXPECT_TRUE(IsUsableText("[A]\nk=" + std::string(kMaxLineBytes - 2, 'x') + "\n"));
  EXPECT_FALSE(IsUsableText("[A]\nk=" + std::string(kMaxLineBytes - 1, 'x') + "\n"));
  EXPECT_FALSE(IsUsableText("[A]\nk=1\0\n"s));
  // Many short lines that end in CR alone are no long line.
  EXPECT_TRUE(IsUsableText(std::string(kMaxLineBytes / 2, 'k') + "=1\r" +
                           std::string(kMaxLineBytes / 2, 'j') + "=2\r"));
  // Blank lines are allowed and none is long here, so only the limit on the whole text can refuse
  // this one.
  EXPECT_FALSE(IsUsableText(std::string(kMaxTextBytes + 1, '\n')));
  // Every line a header, an entry, a comment or blank; else another file.
  EXPECT_EQ(FirstForeignLine("\xEF\xBB\xBF[A] tail\r\n ; c\r\n\t\r\nk=\r\n=v\r[B]"), std::nullopt);
  // Lines are numbered from 1, and 0 is not used for "none"; that is nullopt.
  EXPECT_EQ(FirstForeignLine("root:x:0:0::/root:/bin/sh\n"), 1u);
  EXPECT_EQ(FirstForeignLine("[A]\r\nk=1\r\n[B\r\n"), 3u);
  EXPECT_EQ(FirstForeignLine("[A]\n\n# hash\n"), 3u);
  EXPECT_FALSE(IsUsableText("[A]\nk=1\nno key\n"));
}

// The lines of a text, each with its line break.
std::vector<std::string> WholeLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Looking for LF alone is enough because the random texts use only LF or CR LF. A last line
    // without a break is kept as it is, and an empty text gives no lines.
    const std::size_t lf = text.find('\n', start);
    const std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Random texts and edits: a written key reads back, a deleted key or section
// reads as missing, and every other key keeps the value it read as before.
TEST(IniTextTest, EditsChangeOnlyWhatTheyConcern) {
  // The standard fixes the sequence of mt19937, so this seed gives the same rounds on every run
  // and a reported round can be repeated.
  std::mt19937 random(20261222);
  const std::vector<std::string> pieces = {"[A]",         "[a]",       " [B] ; note",
                                           "[C D]",       "[A",        "k=1",
                                           " K = 2 ",     "j=",        "j = three",
                                           "; k=comment", "",          "   ",
                                           "no equals",   "=nameless", "k=x=y"};
  // No piece makes a section "E" or a key "new", so rounds that pick them test a missing section
  // or key.
  const std::vector<std::string> sections = {"A", "B", "C D", "E"};
  const std::vector<std::string> keys = {"k", "j", "new"};
  auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  // Values are listed section by section with the keys inside. The comparison below counts its
  // index in the same order, so both loops must stay alike.
  auto values = [&](const std::string& text) {
    std::vector<std::optional<std::string>> all;
    for (const auto& s : sections) {
      for (const auto& k : keys) all.push_back(FindValue(text, s, k));
    }
    return all;
  };
  for (int round = 0; round < 2000; ++round) {
    const std::string lineBreak = random() % 2 ? "\r\n" : "\n";
    std::string text;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) text += pick(pieces) + lineBreak;
    // In about a third of the rounds the last line loses its break, by one or two bytes according
    // to the style chosen.
    if (random() % 3 == 0 && !text.empty()) text.resize(text.size() - lineBreak.size());
    const std::string section = pick(sections);
    const std::string key = pick(keys);
    const std::vector<std::optional<std::string>> before = values(text);
    std::string edited;
    std::optional<std::string> expected;
    const int op = static_cast<int>(random() % 3);
    if (op == 0) {
      // The round number makes a value that no piece contains, so an old value cannot pass for the
      // new one.
      expected = "v" + std::to_string(round);
      edited = SetValue(text, section, key, *expected);
    } else if (op == 1) {
      edited = DeleteKey(text, section, key);
    } else {
      edited = DeleteSection(text, section);
    }
    SCOPED_TRACE(::testing::Message()
                 << "round " << round << " op " << op << " [" << section << "] " << key << " in:\n"
                 << text);
    const std::vector<std::optional<std::string>> after = values(edited);
    std::size_t i = 0;
    for (const auto& s : sections) {
      for (const auto& k : keys) {
        // Deleting a section concerns all its keys, the other two edits just one. After a deletion
        // "expected" is still nullopt.
        const bool concerned = s == section && (op == 2 || k == key);
        if (concerned) {
          EXPECT_EQ(after[i], expected) << s << " " << k;
        } else {
          EXPECT_EQ(after[i], before[i]) << s << " " << k;
        }
        ++i;
      }
    }
    // Nothing but the edited lines changes: the unchanged head and tail of the
    // text cover all but one line's worth of bytes (an appended section: two).
    std::size_t head = 0;
    while (head < text.size() && head < edited.size() && text[head] == edited[head]) ++head;
    std::size_t tail = 0;
    // The tail may not run into the head. For "a\na\n" cut to "a\n" the head already takes both
    // bytes of the result; a tail counted over them again would make the lengths below wrap
    // around.
    while (tail < text.size() - head && tail < edited.size() - head &&
           text[text.size() - 1 - tail] == edited[edited.size() - 1 - tail]) {
      ++tail;
    }
    const std::string removed = text.substr(head, text.size() - head - tail);
    const std::string inserted = edited.substr(head, edited.size() - head - tail);
    if (op == 0) {
      EXPECT_LE(std::count(removed.begin(), removed.end(), '\n'), 1) << edited;
      // Three breaks are the most an insertion needs: adding [B] to "[A]\nx=1" writes
      // "\n[B]\ny=2\n", which closes the open line and adds a header and an entry.
      EXPECT_LE(std::count(inserted.begin(), inserted.end(), '\n'), 3) << edited;
    } else {
      // A deletion only drops whole lines: what is left are lines of the
      // text, in their order.
      const std::vector<std::string> original = WholeLines(text);
      std::size_t next = 0;
      for (const std::string& line : WholeLines(edited)) {
        while (next < original.size() && original[next] != line) ++next;
        EXPECT_LT(next, original.size()) << "not a line of the text: " << line;
        // Stepping past the matched line makes two equal lines in the result need two in the
        // original.
        ++next;
      }
    }
    // An edit leaves an INI text one (the writer edits no other text).
    if (IsUsableText(text)) {
      // Pieces such as "[A" and "no equals" make a text unusable, and such rounds skip this check.
      EXPECT_TRUE(IsUsableText(edited));
    }
  }
}

// Adding several new keys at once gives the text that adding them one by
// one gives, whatever the line breaks and wherever the section stands.
TEST(AddEntries, AddsAsSetValueDoesOneByOne) {
  // The keys occur in none of the texts, so each one is inserted. " B " must be trimmed, and "C"
  // gets an empty value.
  const std::vector<std::pair<std::string, std::string>> entries = {{"A", "1"},
                                                                    {" B ", "2"},
                                                                    {"C", ""}};
  for (const std::string& text :
       {""s, "[S]"s, "[S]\r\nx=1\r\n\r\n[T]\r\ny=2\r\n"s, "[s]\nx=1"s, "[S]\rx=1\r"s,
        "[S]\r\nx=1\r"s, "; note\n[T]\ny=2\n"s, "\xEF\xBB\xBF[ S ]\n\n\n[T]\n"s}) {
    std::string oneByOne = text;
    // Each call works on the result of the one before, which puts the entries in list order.
    for (const auto& [key, value] : entries) oneByOne = SetValue(oneByOne, "S", key, value);
    EXPECT_EQ(AddEntries(text, "S", entries), oneByOne) << text;
  }
}

}  // namespace
}  // namespace quillon::initext
