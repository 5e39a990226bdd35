#include "ldraw/header_checks.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "ldraw/check_codes.h"
#include "ldraw/limits.h"
#include "ldraw/quoted_text.h"
#include "ldraw/text_fields.h"

namespace quillon::ldraw {
namespace {

using Folder = CheckedFile::Folder;

constexpr std::string_view kUnofficial = "Unofficial_";
constexpr std::string_view kTypes[] = {"Part",         "Subpart",  "Primitive", "8_Primitive",
                                       "48_Primitive", "Shortcut", "Helper",    "Configuration"};
// Physical_Color is the spelling the library's header rules use in their revision history.
constexpr std::string_view kQualifiers[] = {"Alias", "Physical_Colour", "Physical_Color",
                                            "Flexible_Section"};
constexpr std::string_view kLicenses[] = {
    "Licensed under CC BY 4.0 : see CAreadme.txt",
    "Licensed under CC BY 2.0 and CC BY 4.0 : see CAreadme.txt",
    "Redistributable under CCAL version 2.0 : see CAreadme.txt",
    "Not redistributable : see NonCAreadme.txt",
};

template <size_t N>
bool OneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// File names compare without regard to case or to the kind of slash.
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string JoinedWords(std::string_view text) {
  std::string joined;
  size_t pos = 0;
  for (std::string_view w = NextField(text, pos); !w.empty(); w = NextField(text, pos))
    (joined.empty() ? joined : joined += ' ') += w;
  return joined;
}

bool IsDigits(std::string_view s, size_t count) {
  return s.size() == count &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// UPDATE YYYY-RR: a year and a release of two digits.
bool IsRelease(std::string_view s) {
  return s.size() == 7 && s[4] == '-' && IsDigits(s.substr(0, 4), 4) && IsDigits(s.substr(5), 2);
}

// TYPE [QUALIFIER...] [UPDATE YYYY-RR | ORIGINAL]; the type without its
// Unofficial_ prefix, or empty when the words are not of that form.
std::string_view TypeOf(const std::vector<std::string_view>& w) {
  if (w.empty()) return {};
  std::string_view type = w[0];
  if (type.substr(0, kUnofficial.size()) == kUnofficial) type.remove_prefix(kUnofficial.size());
  if (!OneOf(type, kTypes)) return {};
  size_t i = 1;
  for (; i < w.size() && OneOf(w[i], kQualifiers); ++i)
    if (std::find(w.begin() + 1, w.begin() + static_cast<long>(i), w[i]) !=
        w.begin() + static_cast<long>(i))
      return {};  // a qualifier twice
  if (i < w.size() && w[i] == "ORIGINAL")
    ++i;
  else if (i + 1 < w.size() && w[i] == "UPDATE" && IsRelease(w[i + 1]))
    i += 2;
  return i == w.size() ? type : std::string_view();
}

struct FolderType {
  Folder folder;
  const char* shown;
  std::string_view types[2];
};
constexpr FolderType kFolderTypes[] = {
    {Folder::Primitives, "p", {"Primitive"}},      {Folder::Primitives48, "p/48", {"48_Primitive"}},
    {Folder::Primitives8, "p/8", {"8_Primitive"}}, {Folder::Parts, "parts", {"Part", "Shortcut"}},
    {Folder::Subparts, "parts/s", {"Subpart"}},
};

const FolderType* FolderTypeOf(Folder folder) {
  for (const FolderType& f : kFolderTypes)
    if (f.folder == folder) return &f;
  return nullptr;
}

std::string Expected(const FolderType& f) {
  std::string text(f.types[0]);
  if (!f.types[1].empty()) text += " or " + std::string(f.types[1]);
  return text;
}

}  // namespace

void HeaderChecks::Line(const LdrawLine& line, int number) {
  // An embedded file's text may start with the 0 FILE line that opens it.
  if (number == 1 && line.type == 0 && line.keyword == "FILE") return;
  if (!titleSeen_) {
    titleSeen_ = true;
    Title(line, number);
  }
  if (line.type == 0) {
    const bool certify =
        line.keyword == "BFC" && (line.bfc == BfcWord::Certify || line.bfc == BfcWord::NoCertify);
    if (!drawn_) Order(line.keyword, certify, number);
    Meta(line.keyword, line.rest, number);
  } else if (line.kind != LineKind::Blank) {
    drawn_ = true;
  }
}

// The header's lines in the order the header rules give them; `certify`:
// a BFC CERTIFY or NOCERTIFY line.
void HeaderChecks::Order(std::string_view keyword, bool certify, int number) {
  static constexpr std::pair<std::string_view, int> kRanks[] = {
      {"Name:", 1},     {"Author:", 2},   {"!LDRAW_ORG", 3}, {"!LICENSE", 4}, {"!HELP", 5},
      {"!CATEGORY", 7}, {"!KEYWORDS", 8}, {"!CMDLINE", 9},   {"!HISTORY", 10}};
  int rank = 0;
  for (const auto& [word, r] : kRanks)
    if (keyword == word) rank = r;
  if (certify) rank = 6;
  if (rank == 0) return;
  if (rank < rank_ && !orderReported_) {
    orderReported_ = true;
    findings_.Add(number, Check::HeaderOrder,
                  std::string(keyword) + " comes after a line the header puts after it");
  }
  rank_ = std::max(rank_, rank);
}

// YYYY-MM-DD [UserName] text, or YYYY-MM-DD {RealName} text.
void HeaderChecks::History(std::string_view text, int number) {
  const auto digits = [&](size_t from, size_t n) {
    return text.size() >= from + n && std::all_of(text.begin() + static_cast<long>(from),
                                                  text.begin() + static_cast<long>(from + n),
                                                  [](char c) { return c >= '0' && c <= '9'; });
  };
  bool good = digits(0, 4) && text.size() > 10 && text[4] == '-' && digits(5, 2) &&
              text[7] == '-' && digits(8, 2) && text[10] == ' ';
  if (good) {
    const std::string_view who = RestOfLine(text, 10);
    const char open = who.empty() ? 0 : who[0];
    const size_t close = open == '['   ? who.find(']')
                         : open == '{' ? who.find('}')
                                       : std::string_view::npos;
    good = close != std::string_view::npos && close > 1 && !RestOfLine(who, close + 1).empty();
  }
  if (!good)
    findings_.Add(number, Check::HeaderHistory,
                  "!HISTORY " + QuoteForMessage(text) +
                      " is not YYYY-MM-DD [UserName] or {RealName} and a text");
}

void HeaderChecks::Title(const LdrawLine& line, int number) {
  const bool comment = line.type == 0;
  const std::string_view title = Body(line);
  const std::string_view first = line.keyword;
  const bool meta =
      first == "Name:" || first == "Author:" || first == "BFC" || first.substr(0, 1) == "!";
  if (comment && !title.empty() && !meta) {
    moved_ = title.substr(0, 9) == "~Moved to";
    title_ = std::string(title);
    size_t characters = 0;
    for (size_t i = 0; i < title.size(); ++characters)
      i += std::max<size_t>(1, Utf8SequenceLength(title, i));
    if (characters > kTitleCharacters)
      findings_.Add(number, Check::HeaderTitle,
                    "the title is " + std::to_string(characters) + " characters, more than " +
                        std::to_string(kTitleCharacters));
    return;
  }
  const std::string_view text = Trimmed(line.text);
  findings_.Add(number, Check::HeaderTitle,
                text.empty()
                    ? "first line is blank, not 0 and the file's title"
                    : "first line is not 0 and the file's title: " + QuoteForMessage(text));
}

void HeaderChecks::Meta(std::string_view keyword, std::string_view rest, int number) {
  if (keyword == "Name:" && !nameSeen_) {
    nameSeen_ = true;
    Name(rest, number);
  } else if (keyword == "Author:" && !authorSeen_) {
    authorSeen_ = true;
    Author(rest, number);
  } else if (keyword == "!LDRAW_ORG" && !typeSeen_) {
    typeSeen_ = true;
    Type(rest, number);
  } else if (keyword == "!LICENSE" && !licenseSeen_) {
    licenseSeen_ = true;
    License(rest, number);
  } else if (keyword == "!HISTORY") {
    History(rest, number);
  } else if ((keyword == "!CATEGORY" || keyword == "!KEYWORDS") && rest.empty()) {
    findings_.Add(number, keyword == "!CATEGORY" ? Check::HeaderCategory : Check::HeaderKeywords,
                  std::string(keyword) + " names nothing");
  }
}

void HeaderChecks::Name(std::string_view name, int number) {
  if (file_.fileName.empty()) return;
  const std::string expected = file_.folderPrefix + file_.fileName;
  if (NameKey(name) == NameKey(expected)) return;
  const std::string shown = name.empty() ? "(empty)" : QuoteForMessage(name);
  findings_.Add(number, Check::HeaderName,
                "Name: " + shown + " should be " + QuoteForMessage(expected));
}

void HeaderChecks::Author(std::string_view author, int number) {
  if (author.empty()) {
    findings_.Add(number, Check::HeaderAuthor, "Author: names no one");
    return;
  }
  // RealName [UserName]: the user name in brackets at the end, which a
  // past author who never had one goes without. Brackets elsewhere, or an
  // empty pair, are a malformed user name.
  const size_t open = author.rfind('[');
  const bool brackets = author.find_first_of("[]") != std::string_view::npos;
  const bool named = author.back() == ']' && open != std::string_view::npos &&
                     open + 2 < author.size() &&
                     author.substr(open + 1, author.size() - open - 2).find_first_of("[]") ==
                         std::string_view::npos &&
                     author.substr(0, open).find_first_of("[]") == std::string_view::npos;
  if (brackets && !named)
    findings_.Add(number, Check::HeaderAuthorForm,
                  "Author: " + QuoteForMessage(author) + " is not RealName [UserName]");
}

void HeaderChecks::Type(std::string_view text, int number) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  for (std::string_view w = NextField(text, pos); !w.empty(); w = NextField(text, pos))
    words.push_back(w);
  const std::string_view type = TypeOf(words);
  type_ = type;
  alias_ = std::find(words.begin(), words.end(), "Alias") != words.end();
  if (type.empty()) {
    findings_.Add(number, Check::HeaderType,
                  "!LDRAW_ORG " + QuoteForMessage(text) +
                      " is not TYPE [QUALIFIER] [UPDATE YYYY-RR | ORIGINAL]");
    return;
  }
  // A ~Moved to stub stays in its old folder typed as the new one.
  const FolderType* folder = FolderTypeOf(file_.folder);
  if (!folder || moved_ || type == folder->types[0] || type == folder->types[1]) return;
  findings_.Add(number, Check::HeaderTypeFolder,
                "type " + std::string(type) + " in " + folder->shown + " should be " +
                    Expected(*folder));
}

void HeaderChecks::License(std::string_view text, int number) {
  if (OneOf(JoinedWords(text), kLicenses)) return;
  findings_.Add(number, Check::HeaderLicense,
                "!LICENSE " + QuoteForMessage(text) + " is not one of the library's licences");
}

// Names of at most 60 characters of a-z, 0-9, _ and - (the library's
// requirements; case does not count) with the .dat extension.
void HeaderChecks::FileName() {
  const std::string& name = file_.fileName;
  if (name.empty()) return;
  const size_t dot = name.rfind('.');
  const std::string_view stem = std::string_view(name).substr(0, dot);
  const bool characters = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
  if (name.size() > kFileNameCharacters)
    findings_.Add(0, Check::FileName,
                  QuoteForMessage(name) + " is " + std::to_string(name.size()) +
                      " characters, more than " + std::to_string(kFileNameCharacters));
  else if (!characters)
    findings_.Add(0, Check::FileName,
                  QuoteForMessage(name) +
                      " has characters other than a-z, 0-9, _ and - before its .dat");
}

// The title's prefixes where the header rules give them a meaning: = an
// alias, ~ a file not for direct use (a subpart), _ the physical colours no
// longer made.
void HeaderChecks::TitlePrefix() {
  if (title_.empty() || moved_) return;
  const char first = title_[0];
  if (alias_ && first != '=')
    findings_.Add(0, Check::HeaderTitlePrefix, "an Alias's title starts with =");
  else if (!alias_ && first == '=')
    findings_.Add(0, Check::HeaderTitlePrefix, "a title that starts with = is an Alias's");
  if (type_ == "Subpart" && first != '~')
    findings_.Add(0, Check::HeaderTitlePrefix, "a Subpart's title starts with ~");
  if (first == '_')
    findings_.Add(0, Check::HeaderTitlePrefix, "the _ of physical colour parts is no longer used");
}

void HeaderChecks::Finish() {
  FileName();
  TitlePrefix();
  if (!titleSeen_) findings_.Add(0, Check::HeaderTitle, "no title line: the file is empty");
  if (!nameSeen_) findings_.Add(0, Check::HeaderName, "no 0 Name: line");
  if (!authorSeen_) findings_.Add(0, Check::HeaderAuthor, "no 0 Author: line");
  if (!typeSeen_) findings_.Add(0, Check::HeaderType, "no 0 !LDRAW_ORG line");
  if (!licenseSeen_) findings_.Add(0, Check::HeaderLicense, "no 0 !LICENSE line");
}

}  // namespace quillon::ldraw
