// The checks of one file's text: a table of small files, each faulty one
// beside its clean twin, then what the checks leave to the model.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "generation/types/primitive_types.h"
#include "ldraw/file_checks.h"
#include "primitives/engine_primitives.h"

namespace quillon::ldraw {
namespace {

using primitives::EnginePrimitives;
using Folder = CheckedFile::Folder;

// One finding cut down to what the tests compare; the file's name is left out because Found checks
// it itself. The defaulted comparison takes in all four fields, so a changed word in a message
// fails a test just as a wrong line does. In the tests a line of 0 means the finding points at no
// line, such as a missing Author line or a wrong title prefix.
struct Expected {
  int line;
  Severity severity;
  std::string code, message;
  bool operator==(const Expected&) const = default;
};
// googletest finds this by its name and uses it whenever a comparison of findings fails. The last
// test also builds its strings with it through PrintToString, so a change of this format must be
// made in that test's list of known faults too.
void PrintTo(const Expected& e, std::ostream* os) {
  *os << e.line << ": " << SeverityWord(e.severity) << ": " << e.code << ": " << e.message;
}

// Runs the checks once and keeps their order. Callers compare whole vectors, so findings must come
// in the same order as expected, and one too many fails as surely as one too few.
std::vector<Expected> Found(const CheckedFile& file) {
  std::vector<Expected> found;
  for (const Diagnostic& d : CheckFileText(file)) {
    // An EXPECT and not an ASSERT, since googletest's ASSERT macros return without a value and so
    // do not compile in a function that returns one. A wrong file name is recorded as a failure
    // and the loop goes on.
    EXPECT_EQ(d.file, file.shownName);
    found.push_back({d.line, d.severity, d.code, d.message});
  }
  return found;
}

constexpr Severity E = Severity::Error, W = Severity::Warning;

// Lines 1 to 6: a header every check passes, for parts/3001.dat.
const std::string kTitle = "0 Brick 2 x 4\n";
const std::string kName = "0 Name: 3001.dat\n";
const std::string kAuthor = "0 Author: Jane Doe [jdoe]\n";
const std::string kType = "0 !LDRAW_ORG Part UPDATE 2024-01\n";
const std::string kLicense = "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n";
const std::string kCertify = "0 BFC CERTIFY CCW\n";
// Joined from the strings above when the program starts. Within one source file such constants are
// set up in the order they are defined, so this must stay below its six parts, or it would read
// strings not yet constructed.
const std::string kHeader = kTitle + kName + kAuthor + kType + kLicense + kCertify;
std::string Part(const std::string& body) { return kHeader + body; }

// Line 7 onwards.
const std::string kTriangle = "3 16 0 0 0 10 0 0 0 0 10\n";
// The corners run round the square in order: (0,0,0), (10,0,0), (10,0,10), (0,0,10). Swapping two
// neighbours would make the edges cross, which is the fault of the Bowtie case.
const std::string kSquare = "4 16 0 0 0 10 0 0 10 0 10 0 0 10\n";
// Colour 16, position 0 0 0 and the identity matrix, then the file referred to. The checks get
// only this text, so no box.dat has to exist.
const std::string kReference = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 box.dat\n";

// One row of the table. Both texts are checked with the same file settings, so the text alone
// makes the difference between the expected findings and none. The name becomes part of a test's
// name and must keep to googletest's rules for one.
struct CheckCase {
  const char* name;
  std::string faulty, clean;
  std::vector<Expected> expected;  // from the faulty text; the clean one gives none
  // Left empty, it means kPart: the test tells that by the empty fileName. A row that needs other
  // settings must therefore give a whole file with its name, as kHiRes does, or its settings are
  // replaced.
  CheckedFile file = {};           // text and shownName filled in
};
// Without this googletest would print a row as the raw bytes of the struct, since it knows no
// other way to show it.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Sets only what says where the file lies. The text, the shown name, the header checks, the first
// line and the selection keep CheckedFile's defaults until a test sets them.
CheckedFile InFolder(const char* fileName, const char* prefix, Folder folder) {
  CheckedFile f;
  f.fileName = fileName;
  f.folderPrefix = prefix;
  f.folder = folder;
  return f;
}
const CheckedFile kPart = InFolder("3001.dat", "", Folder::Parts);
// A named constant that lives as long as the program, because Selecting keeps its address in a
// table row that is read long after the row is built.
const CodeSelection kNoCertify{{"bfc-nocertify"}, {}, false};
// The returned file points at the selection and holds no copy, so the selection must outlive it. A
// temporary would also bind to this parameter and leave the pointer dangling once the full
// expression ends.
CheckedFile Selecting(CheckedFile f, const CodeSelection& selection) {
  f.selection = &selection;
  return f;
}
// The prefix is part of the name the file must state: the checks want 48\1-4cyli.dat on its Name
// line, not 1-4cyli.dat. The NameWithoutItsFolder case also shows that 48/1-4CYLI.DAT is accepted,
// so the slash's direction and the case of letters do not count.
const CheckedFile kHiRes = InFolder("1-4cyli.dat", "48\\", Folder::Primitives48);
const std::string kHiResHeader = "0 Cylinder 0.25\n0 Name: 48\\1-4cyli.dat\n" + kAuthor +
                                 "0 !LDRAW_ORG 48_Primitive UPDATE 2024-01\n" + kLicense + kCertify;

std::vector<CheckCase> Cases() {
  return {
      // The header.
      {"TitleMissing",
       kName + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{1, E, "header-title", "first line is not 0 and the file's title: 0 Name: 3001.dat"}}},
      {"TitleBlank",
       "\n" + kHeader,
       kHeader,
       {{1, E, "header-title", "first line is blank, not 0 and the file's title"}}},
      {"TitleNotACommentLine",
       kTriangle + kName + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{1, E, "header-title",
         "first line is not 0 and the file's title: 3 16 0 0 0 10 0 0 0 0 10"},
        {6, E, "bfc-late-certify", "CERTIFY after the first drawing line"}}},
      {"NameWithoutItsFolder",
       "0 Cylinder 0.25\n0 Name: 1-4cyli.dat\n" + kAuthor + "0 !LDRAW_ORG 48_Primitive\n" +
           kLicense + kCertify,
       "0 Cylinder 0.25\n0 Name: 48/1-4CYLI.DAT\n" + kAuthor + "0 !LDRAW_ORG 48_Primitive\n" +
           kLicense + kCertify,
       {{2, E, "header-name", "Name: 1-4cyli.dat should be 48\\1-4cyli.dat"}},
       kHiRes},
      {"NameOfAnotherFile",
       kTitle + "0 Name: 3002.dat\n" + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{2, E, "header-name", "Name: 3002.dat should be 3001.dat"}}},
      {"NameEmpty",
       kTitle + "0 Name:\n" + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{2, E, "header-name", "Name: (empty) should be 3001.dat"}}},
      {"NameMissing",
       kTitle + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{0, E, "header-name", "no 0 Name: line"}}},
      {"AuthorMissing",
       kTitle + kName + kType + kLicense + kCertify,
       kHeader,
       {{0, E, "header-author", "no 0 Author: line"}}},
      {"AuthorEmpty",
       kTitle + kName + "0 Author:\n" + kType + kLicense + kCertify,
       kHeader,
       {{3, E, "header-author", "Author: names no one"}}},
      // A past author may have no user name; brackets are one at the end.
      {"AuthorUserNameMalformed",
       kTitle + kName + "0 Author: Jane Doe [jdoe\n" + kType + kLicense + kCertify,
       kTitle + kName + "0 Author: Jane Doe\n" + kType + kLicense + kCertify,
       {{3, W, "header-author-form", "Author: Jane Doe [jdoe is not RealName [UserName]"}}},
      {"AuthorUserNameNotLast",
       kTitle + kName + "0 Author: [jdoe] Jane Doe\n" + kType + kLicense + kCertify,
       kTitle + kName + "0 Author: [jdoe]\n" + kType + kLicense + kCertify,
       {{3, W, "header-author-form", "Author: [jdoe] Jane Doe is not RealName [UserName]"}}},
      {"TypeUnknown",
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Brick\n" + kLicense + kCertify,
       kHeader,
       {{4, E, "header-type",
         "!LDRAW_ORG Brick is not TYPE [QUALIFIER] [UPDATE YYYY-RR | ORIGINAL]"}}},
      {"TypeReleaseMalformed",
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Part UPDATE 2024\n" + kLicense + kCertify,
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Part Flexible_Section ORIGINAL\n" + kLicense +
           kCertify,
       {{4, E, "header-type",
         "!LDRAW_ORG Part UPDATE 2024 is not TYPE [QUALIFIER] [UPDATE YYYY-RR | ORIGINAL]"}}},
      {"TypeQualifierUnknown",
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Unofficial_Part Bent\n" + kLicense + kCertify,
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Unofficial_Part Flexible_Section\n" + kLicense +
           kCertify,
       {{4, E, "header-type",
         "!LDRAW_ORG Unofficial_Part Bent is not TYPE [QUALIFIER] [UPDATE YYYY-RR | ORIGINAL]"}}},
      {"TypeMissing",
       kTitle + kName + kAuthor + kLicense + kCertify,
       kHeader,
       {{0, E, "header-type", "no 0 !LDRAW_ORG line"}}},
      {"TypeOfAnotherFolder",
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Subpart\n" + kLicense + kCertify,
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Unofficial_Shortcut\n" + kLicense + kCertify,
       {{0, W, "header-title-prefix", "a Subpart's title starts with ~"},
        {4, W, "header-type-folder", "type Subpart in parts should be Part or Shortcut"}}},
      // A ~Moved to stub keeps the type of the folder it moved to.
      {"TypeOfAnotherFolderNotMoved",
       "0 Moved to s\\3001s01.dat\n" + kName + kAuthor + "0 !LDRAW_ORG Subpart\n" + kLicense +
           kCertify,
       "0 ~Moved to s\\3001s01.dat\n" + kName + kAuthor + "0 !LDRAW_ORG Subpart\n" + kLicense +
           kCertify,
       {{0, W, "header-title-prefix", "a Subpart's title starts with ~"},
        {4, W, "header-type-folder", "type Subpart in parts should be Part or Shortcut"}}},
      {"TypeOfAnotherPrimitiveFolder",
       "0 Cylinder 0.25\n0 Name: 48\\1-4cyli.dat\n" + kAuthor + "0 !LDRAW_ORG Primitive\n" +
           kLicense + kCertify,
       kHiResHeader,
       {{4, W, "header-type-folder", "type Primitive in p/48 should be 48_Primitive"}},
       kHiRes},
      {"LicenseUnknown",
       kTitle + kName + kAuthor + kType + "0 !LICENSE Public domain\n" + kCertify,
       kTitle + kName + kAuthor + kType +
           "0 !LICENSE  Not redistributable :\tsee NonCAreadme.txt\n" + kCertify,
       {{5, E, "header-license", "!LICENSE Public domain is not one of the library's licences"}}},
      // The title and the name.
      {"TitleTooLong",
       "0 " + std::string(65, 'b') + "\n" + kName + kAuthor + kType + kLicense + kCertify,
       "0 " + std::string(62, 'b') + "\xc3\xa9\xc3\xa9\n" + kName + kAuthor + kType + kLicense +
           kCertify,  // 64 characters
       {{1, E, "header-title", "the title is 65 characters, more than 64"}}},
      {"TitleOfAnAlias",
       kTitle + kName + kAuthor + "0 !LDRAW_ORG Part Alias\n" + kLicense + kCertify,
       "0 =Brick 2 x 4\n" + kName + kAuthor + "0 !LDRAW_ORG Part Alias\n" + kLicense + kCertify,
       {{0, W, "header-title-prefix", "an Alias's title starts with ="}}},
      {"TitleOfNoAlias",
       "0 =Brick 2 x 4\n" + kName + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{0, W, "header-title-prefix", "a title that starts with = is an Alias's"}}},
      {"TitleOfPhysicalColour",
       "0 _Brick 2 x 4\n" + kName + kAuthor + kType + kLicense + kCertify,
       kHeader,
       {{0, W, "header-title-prefix", "the _ of physical colour parts is no longer used"}}},
      // The header's optional lines.
      {"HistoryMalformed",
       Part("0 !HISTORY 2024-1-05 [jdoe] Made\n0 !HISTORY 2024-01-05 [jdoe]\n"),
       Part("0 !HISTORY 2024-01-05 [jdoe] Made\n0 !HISTORY 1999-12-31 {Jane Doe} Moved\n"),
       {{7, E, "header-history",
         "!HISTORY 2024-1-05 [jdoe] Made is not YYYY-MM-DD [UserName] or {RealName} and a text"},
        {8, E, "header-history",
         "!HISTORY 2024-01-05 [jdoe] is not YYYY-MM-DD [UserName] or {RealName} and a text"}}},
      {"CategoryAndKeywordsEmpty",
       Part("0 !CATEGORY\n0 !KEYWORDS\n"),
       Part("0 !CATEGORY Brick\n0 !KEYWORDS a, b\n"),
       {{7, E, "header-category", "!CATEGORY names nothing"},
        {8, E, "header-keywords", "!KEYWORDS names nothing"}}},
      {"HeaderOutOfOrder",
       Part("0 !HISTORY 2024-01-05 [jdoe] Made\n0 !KEYWORDS a\n0 !CATEGORY Brick\n"),
       Part("0 !CATEGORY Brick\n0 !KEYWORDS a\n0 !HISTORY 2024-01-05 [jdoe] Made\n" + kTriangle +
            "0 !KEYWORDS after the header\n"),
       {{8, W, "header-order", "!KEYWORDS comes after a line the header puts after it"}}},
      {"LicenseMissing",
       kTitle + kName + kAuthor + kType + kCertify,
       kHeader,
       {{0, E, "header-license", "no 0 !LICENSE line"}}},

      // BFC.
      {"BfcMissing",
       kTitle + kName + kAuthor + kType + kLicense + kTriangle,
       Part(kTriangle),
       {{0, E, "bfc-missing", "no 0 BFC CERTIFY or 0 BFC NOCERTIFY line"}}},
      {"CertifyAfterDrawing",
       kTitle + kName + kAuthor + kType + kLicense + kTriangle + kCertify,
       kTitle + kName + kAuthor + kType + kLicense +
           "0 // comments and blank lines come first\n\n" + kCertify + kTriangle,
       {{7, E, "bfc-late-certify", "CERTIFY after the first drawing line"}}},
      {"CertifyAndNoCertify",
       Part("0 BFC NOCERTIFY\n"),
       Part("0 BFC CERTIFY\n"),
       {{7, E, "bfc-conflict", "NOCERTIFY in a file that says CERTIFY on line 6"}}},
      {"TwoWindings",
       Part("0 BFC CERTIFY CW\n"),
       Part("0 BFC CW\n" + kTriangle),
       {{7, E, "bfc-conflict", "CERTIFY CW after CERTIFY CCW on line 6"}}},
      {"InvertNextBeforeAFace",
       Part("0 BFC INVERTNEXT\n" + kTriangle),
       Part("0 BFC INVERTNEXT\n\n" + kReference),
       {{7, E, "invertnext-target", "INVERTNEXT is not followed by a type 1 line"}}},
      {"InvertNextBeforeAComment",
       Part("0 BFC INVERTNEXT\n0 // box\n" + kReference),
       Part("0 BFC INVERTNEXT\n" + kReference),
       {{7, E, "invertnext-target", "INVERTNEXT is not followed by a type 1 line"}}},
      {"InvertNextLast",
       Part(kReference + "0 BFC INVERTNEXT\n"),
       Part(kReference),
       {{8, E, "invertnext-target", "INVERTNEXT is not followed by a type 1 line"}}},
      // Allowed, so reported only when asked for.
      {"NoCertifyWhenPedantic",
       kTitle + kName + kAuthor + kType + kLicense + "0 BFC NOCERTIFY\n",
       kHeader,
       {{6, W, "bfc-nocertify", "the file is not BFC certified"}},
       Selecting(kPart, kNoCertify)},
      {"WindingInUncertified",
       kTitle + kName + kAuthor + kType + kLicense + "0 BFC NOCERTIFY\n0 BFC CW\n" + kTriangle +
           "0 BFC NOCLIP\n" + "0 BFC INVERTNEXT\n" + kReference,
       Part("0 BFC CW\n" + kTriangle + "0 BFC NOCLIP\n" + "0 BFC INVERTNEXT\n" + kReference),
       {{7, W, "bfc-in-uncertified", "BFC statement in a file that is not certified"},
        {9, W, "bfc-in-uncertified", "BFC statement in a file that is not certified"},
        {10, W, "bfc-in-uncertified", "BFC statement in a file that is not certified"}}},

      // Geometry.
      {"TriangleCornersCoincide",
       Part("3 16 0 0 0 10 0 0 10 0.00005 0\n"),
       Part("3 16 0 0 0 10 0 0 10 0.0002 0.5\n"),
       {{7, E, "degenerate-triangle", "triangle's points 2 and 3 coincide"}}},
      // A triangle is degenerate by an angle over 179.9 degrees, not by a
      // sharp tip: a 74 LDU sliver 0.25 high (angles 0.2, 0.0, 179.8) is fine.
      {"TriangleColinear",
       Part("3 16 0 0 0 10 0 0 25 0 0.01\n"),
       Part("3 16 0 0 0 10 0 0 25 0 0.1\n"),
       {{7, E, "degenerate-triangle",
         "triangle's angle at its point 2 is 180.0 degrees: its points lie on one line"}}},
      {"TriangleFolded",
       Part("3 16 0 0 0 10 0 0 -5 0 0.001\n"),
       Part("3 16 76.5 0 8 2.52 -.25 8 7.56 -.25 8\n"),
       {{7, E, "degenerate-triangle",
         "triangle's angle at its point 1 is 180.0 degrees: its points lie on one line"}}},
      {"QuadCornersCoincide",
       Part("4 16 0 0 0 10 0 0 10 0 10 10 0 10\n"),
       Part(kSquare),
       {{7, E, "degenerate-quad", "quad's points 3 and 4 coincide"}}},
      // A quad by its interior angles: a long thin rectangle, or a sliver
      // of angles 2.53, 0.56, 179.44 and 177.47, is a quad.
      {"QuadThreeColinear",
       Part("4 16 0 0 0 5 0 0 10 0 0 0 0 10\n"),
       Part("4 16 0 0 0 1000 0 0 1000 0 0.4 0 0 0.4\n"),
       {{7, E, "degenerate-quad", "quad's points 1, 2 and 3 lie on one line"}}},
      {"QuadThreeColinearRoundTheEnd",
       Part("4 16 0 0 0 10 0 0 10 0 10 -10 0 0\n"),
       Part("4 16 18 -45.5355 -14.5355 -18 -45.5355 -14.5355 10.8 -45.3 -14.6929 11.6 -45.3 "
            "-14.6929\n"),
       {{7, E, "degenerate-quad", "quad's points 1, 2 and 4 lie on one line"}}},
      {"QuadCornerTooSharp",
       Part("4 16 0 -0.2 0 1000 0 0 0 0.2 0 -10 0 0\n"),
       Part("4 16 0 -0.3 0 1000 0 0 0 0.3 0 -10 0 0\n"),
       {{7, E, "degenerate-quad", "quad's points 1, 2 and 3 lie on one line"}}},
      {"Bowtie",
       Part("4 16 0 0 0 10 0 10 10 0 0 0 0 10\n"),
       Part("4 16 0 0 0 10 0 0 10 0 10 0 0 10\n"),
       {{7, E, "bowtie-quad", "quad's edges cross"}}},
      {"Concave",
       Part("4 16 0 0 0 10 0 0 3 0 3 0 0 10\n"),
       Part("4 16 0 0 0 10 0 0 6 0 6 0 0 10\n"),
       {{7, E, "concave-quad", "quad is concave at its point 3"}}},
      {"ConcaveClockwise",
       Part("4 16 0 0 10 3 0 3 10 0 0 0 0 0\n"),
       Part("4 16 0 0 10 6 0 6 10 0 0 0 0 0\n"),
       {{7, E, "concave-quad", "quad is concave at its point 2"}}},
      // One corner of a 10 x 10 square lifted: 0.6 bends it by 4.9 degrees, 0.3 by 2.4.
      {"Bent",
       Part("4 16 0 0 0 10 0 0 10 0.6 10 0 0 10\n"),
       Part("4 16 0 0 0 10 0 0 10 0.3 10 0 0 10\n"),
       {{7, E, "nonplanar-quad", "quad is bent by 4.9 degrees (at most 3.0)"}}},
      {"LineEndsCoincide",
       Part("2 24 1 2 3 1 2 3.00001\n"),
       Part("2 24 1 2 3 1 2 3.001\n"),
       {{7, E, "degenerate-line", "line's ends coincide"}}},
      // On the decimals as written: 0.0001 apart is apart wherever it lies
      // (as doubles, 1.0002 - 1.0001 is a little less than 0.0001).
      {"LineEndsCoincideExactly",
       Part("2 24 1.0001 0 0 1.00019 0 0\n"),
       Part("2 24 1.0001 0 0 1.0002 0 0\n"),
       {{7, E, "degenerate-line", "line's ends coincide"}}},
      {"LineEndsCoincideAcrossAxes",
       Part("2 24 0 0 0 0.00007 0.00007 0\n"),
       Part("2 24 0 0 0 0.00008 0.00007 0\n"),
       {{7, E, "degenerate-line", "line's ends coincide"}}},
      {"ConditionalLineEndsCoincide",
       Part("5 24 1 2 3 1 2 3 0 0 0 1 1 1\n"),
       Part("5 24 1 2 3 1 2 4 0 0 0 1 1 1\n"),
       {{7, E, "degenerate-line", "conditional line's ends coincide"}}},
      {"ConditionalLineControlsCoincide",
       Part("5 24 1 2 3 1 2 4 1 1 1 1 1 1\n"),
       Part("5 24 1 2 3 1 2 4 1 1 1 1 1 -1\n"),
       {{7, E, "degenerate-line", "conditional line's control points coincide"}}},

      // Lines twice: points in any order, numbers however written; colour counts.
      {"TriangleTwice",
       Part(kTriangle + "3 16 0 0 10 0 0 0 10.0 0 -0\n"),
       Part(kTriangle + "3 4 0 0 10 0 0 0 10 0 0\n"),
       {{8, W, "duplicate-line", "same as line 7"}}},
      {"QuadTwiceThrice",
       Part(kSquare + kTriangle + kSquare + "4  16  0 0 10  10 0 10  10 0 0  0 0 0\n"),
       Part(kSquare + kTriangle + "4 16 0 0 0 10 0 0 10 0 10 0 0 9\n"),
       {{9, W, "duplicate-line", "same as line 7"}, {10, W, "duplicate-line", "same as line 7"}}},
      {"LineReversed",
       Part("2 24 0 0 0 1 1 1\n2 24 1 1 1 0 0 0\n"),
       Part("2 24 0 0 0 1 1 1\n2 24 1 1 1 0 0 1\n"),
       {{8, W, "duplicate-line", "same as line 7"}}},
      {"ConditionalLineByItsEnds",
       Part("5 24 0 0 0 1 1 1 0 1 0 1 0 0\n5 24 1 1 1 0 0 0 0 0 1 1 0 1\n"),
       Part("5 24 0 0 0 1 1 1 0 1 0 1 0 0\n5 24 0 0 0 1 1 2 0 1 0 1 0 0\n"),
       {{8, W, "duplicate-line", "same as line 7"}}},
      {"ReferenceTwice",
       Part(kReference + "1 16 0 0 0 1 0 0 0 1 0 0 0 1 BOX.DAT\n"),
       Part(kReference + "1 16 0 0 0 1 0 0 0 1 0 0 0 1 box2.dat\n"),
       {{8, W, "duplicate-line", "same as line 7"}}},
  };
}

// Needs no set-up of its own and only carries the row. The plain TEST cases below may share its
// name because the parameterised suite is registered as Table/FileChecks; under one and the same
// suite name googletest would reject the two different fixture classes.
class FileChecks : public ::testing::TestWithParam<CheckCase> {};

// The faulty text must give exactly the listed findings, so a row also fails when its fault sets
// off some other check. The clean twin then shows that the finding came from the fault and not
// from the rest of the file.
TEST_P(FileChecks, FindTheFaultAndPassItsCleanTwin) {
  // A copy, since GetParam gives a const reference and the file is filled in below. The copy also
  // owns both texts for as long as the checks read them.
  CheckCase c = GetParam();
  if (c.file.fileName.empty()) c.file = kPart;
  // Only a label that Found expects back in each diagnostic. The kHiRes rows get parts/ here as
  // well, yet their message says p/48, so the checks do not take the folder from this name.
  c.file.shownName = "parts/" + c.file.fileName;
  c.file.text = c.faulty;
  EXPECT_EQ(Found(c.file), c.expected);
  c.file.text = c.clean;
  // Compared with an empty vector instead of asking whether it is empty, so that a failure prints
  // the unwanted findings.
  EXPECT_EQ(Found(c.file), std::vector<Expected>{});
}

// The row's name ends the test's name, as in
// Table/FileChecks.FindTheFaultAndPassItsCleanTwin/Bowtie, so one row can be run by a filter.
// googletest takes only letters, digits and underscores there and stops the program on a name used
// twice.
INSTANTIATE_TEST_SUITE_P(Table, FileChecks, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The library's requirements for a name: at most 60 characters of a-z,
// 0-9, _ and - (case aside) before the .dat.
TEST(FileChecks, FileNamesByTheLibraryRules) {
  // Each name with its message, where an empty message means the name is allowed. The limit counts
  // the .dat as well: 56 letters and 4 make 60 and pass, 57 and 4 make 61 and do not.
  const std::pair<std::string, std::string> cases[] = {
      {"3001-B_c.dat", ""},
      {std::string(56, 'a') + ".dat", ""},
      {std::string(57, 'a') + ".dat", std::string(57, 'a') + ".dat is 61 characters, more than 60"},
      {"3001 b.dat", "3001 b.dat has characters other than a-z, 0-9, _ and - before its .dat"},
      {"30,01.dat", "30,01.dat has characters other than a-z, 0-9, _ and - before its .dat"},
      {"3001.1.dat", "3001.1.dat has characters other than a-z, 0-9, _ and - before its .dat"},
  };
  for (const auto& [name, message] : cases) {
    CheckedFile file = InFolder(name.c_str(), "", Folder::Parts);
    // The Name line repeats the file's name, so header-name stays quiet and only file-name can be
    // found.
    const std::string text =
        kTitle + "0 Name: " + name + "\n" + kAuthor + kType + kLicense + kCertify;
    file.text = text;
    std::vector<Expected> expected;
    if (!message.empty()) expected.push_back({0, E, "file-name", message});
    EXPECT_EQ(Found(file), expected) << name;
  }
}

TEST(FileChecks, SkipWhatTheReaderDoesNotUnderstand) {
  // Wrong field counts, numbers that are not finite or too large, unknown
  // types, BFC statements the reader refuses: the model reports those.
  CheckedFile file = kPart;
  // An empty result shows that these lines were skipped, not that they passed: read as geometry,
  // the lines from inf to inf and from 2e9 to 2e9 would have ends that coincide, and so would the
  // conditional line with its extra field.
  const std::string text = Part(
      "3 16 0 0 0 0 0 0\n"
      "3 16 0 0 0 0 0 0 0 0 0 0\n"
      "4 16 nan 0 0 0 0 0 0 0 0 0 0 0\n"
      "2 24 inf 0 0 inf 0 0\n"
      "2 24 2e9 0 0 2e9 0 0\n"
      "5 24 1 1 1 1 1 1 0 0 0 0 0 0 extra\n"
      "1 16 0 0 0 1 0 0 0 1 0 0 0 1\n"
      "7 16 0 0 0\n"
      "0 BFC CERTIFY INVERTNEXT\n"
      "0 BFC CW CCW\n");
  file.text = text;
  EXPECT_EQ(Found(file), std::vector<Expected>{});
}

TEST(FileChecks, NameLinesOfTheRealFileInsideAnMpd) {
  // An embedded file from line 41 of its MPD, starting with its FILE line.
  CheckedFile file = InFolder("sub.ldr", "", Folder::Other);
  // Without this the missing Name, Author, type and licence lines would be reported as well, as
  // the test of car.dat below shows.
  file.headerChecks = false;
  file.firstLine = 41;
  file.shownName = "model.mpd:sub.ldr";
  const std::string text =
      "0 FILE sub.ldr\n0 BFC NOCERTIFY\n" + kTriangle + kTriangle + "0 BFC INVERTNEXT\n";
  file.text = text;
  EXPECT_EQ(Found(file),
            (std::vector<Expected>{
                {44, W, "duplicate-line", "same as line 43"},
                {45, E, "invertnext-target", "INVERTNEXT is not followed by a type 1 line"},
                {45, W, "bfc-in-uncertified", "BFC statement in a file that is not certified"}}));
}

TEST(FileChecks, HeaderOfAnEmbeddedDatFileStartsAfterItsFileLine) {
  CheckedFile file = kPart;
  file.firstLine = 10;
  const std::string text = "0 FILE 3001.dat\n" + kHeader;
  file.text = text;
  EXPECT_EQ(Found(file), std::vector<Expected>{});
}

// One file object goes through three states in turn, each building on the one before: a model, the
// same text as a .dat with header checks, and then an empty text.
TEST(FileChecks, ModelsHaveNoHeaderOrBfcMissingChecks) {
  CheckedFile file = InFolder("car.ldr", "", Folder::Other);
  file.headerChecks = false;
  file.text = kReference;
  EXPECT_EQ(Found(file), std::vector<Expected>{});
  // This and the new file name change together, so the test does not tell which of the two brings
  // in bfc-missing. The folder stays Other.
  file.headerChecks = true;
  file.fileName = "car.dat";
  const std::vector<Expected> all = {
      {0, E, "header-name", "no 0 Name: line"},
      {0, E, "header-author", "no 0 Author: line"},
      {0, E, "header-type", "no 0 !LDRAW_ORG line"},
      {0, E, "header-license", "no 0 !LICENSE line"},
      {0, E, "bfc-missing", "no 0 BFC CERTIFY or 0 BFC NOCERTIFY line"},
      {1, E, "header-title",
       "first line is not 0 and the file's title: 1 16 0 0 0 1 0 0 0 1 0 0 0 1 box.dat"}};
  EXPECT_EQ(Found(file), all);
  file.text = "";
  EXPECT_EQ(Found(file).front(),
            (Expected{0, E, "header-title", "no title line: the file is empty"}));
}

TEST(FileChecks, QuoteAtMost80CharactersOfTheFileEscaped) {
  CheckedFile file = kPart;
  // The name is 104 characters long: the escape character, [2J and 100 times x. The limit counts
  // characters of the file before they are escaped, so 4 and 76 make 80, though the escape
  // character alone takes four places in the message.
  const std::string text = kTitle + "0 Name: \x1b[2J" + std::string(100, 'x') + "\n" + kAuthor +
                           kType + kLicense + kCertify;
  file.text = text;
  const std::vector<Expected> found = Found(file);
  // An ASSERT, because the next line reads the first element and must not run on an empty result.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].message, "Name: \\x1b[2J" + std::string(76, 'x') + "... should be 3001.dat");
}

// Quillon's own primitives of every type, hi-res and not, pass every check
// that is about their lines (their headers are the viewer's concern), but
// for one known fault of the engine's: a whole chord's fan of triangles
// ends on its own first point.
TEST(FileChecks, QuillonsOwnPrimitivesHaveNoFaultyLines) {
  // The strings must match name, line and printed finding exactly, in the order of the loops
  // below, so the plain folder comes before 48\. The list works both ways: a new fault fails the
  // test, and so does a listed one that is gone or has moved to another line.
  const std::vector<std::string> known = {
      "4-4chrd.dat:22: error: degenerate-triangle: triangle's points 1 and 3 coincide",
      "48\\4-4chrd.dat:54: error: degenerate-triangle: triangle's points 1 and 3 coincide"};
  std::vector<std::string> found;
  EnginePrimitives engine;
  for (const PrimitiveType& type : PrimitiveTypes()) {
    // Counts the texts generated for this type. Names the engine does not make are passed over, so
    // without the count a type that yields nothing would pass unchecked.
    int made = 0;
    std::vector<std::string> stems = {type.stem};
    // Such types spell a size below 10 and one from 10 up with different stems, so sizes 2 and 12
    // try one of each.
    if (type.sizeStems)
      stems = {std::string(type.sizeStems->below10) + "2",
               std::string(type.sizeStems->from10) + "12"};
    // These names carry their own fraction, so the loop's fraction is left out of them. Each is
    // therefore generated and checked seven times per folder, and a fault in one would be listed
    // seven times.
    if (type.usesTorusInputs) stems = {"t04i5000", "r04o1500", "t04q5000"};
    for (const char* folder : {"", "48\\"})
      for (const char* fraction : {"1-4", "2-4", "3-4", "4-4", "1-8", "5-16", "7-48"})
        for (const std::string& stem : stems) {
          const std::string name =
              folder + (type.usesTorusInputs ? "" : std::string(fraction)) + stem + ".dat";
          const std::optional<std::string> text = engine.Generate(name);
          if (!text) continue;
          ++made;
          CheckedFile file;
          file.text = *text;
          file.headerChecks = false;
          file.shownName = name;
          // Being uncertified is not counted as a fault here, so the two codes that follow from
          // NOCERTIFY are dropped and the rest are kept.
          for (const Expected& e : Found(file))
            if (e.code != "bfc-nocertify" && e.code != "bfc-in-uncertified")
              found.push_back(name + ":" + ::testing::PrintToString(e));
        }
    EXPECT_GT(made, 0) << type.commandName;
  }
  // Compared once after all types, so a failure shows the whole list of findings together.
  EXPECT_EQ(found, known);
}

}  // namespace
}  // namespace quillon::ldraw
