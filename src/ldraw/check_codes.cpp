#include "ldraw/check_codes.h"

#include <algorithm>
#include <array>

namespace quillon::ldraw {
namespace {

// The rules are the manual's own text, Markdown and all; its tables are
// compared with them.
constexpr std::array kCodes = std::to_array<CheckCode>({
    {Check::UnresolvedReference, "unresolved-reference", Severity::Error, false,
     "a type 1 line names a file that is found nowhere (beside the file, in the library, among "
     "Quillon's own primitives), or cannot be read",
     "LDraw File Format 1.0.2", "a referenced file found nowhere, or unreadable"},
    {Check::NotUnderstood, "not-understood", Severity::Error, false,
     "a line with the wrong count of fields, a number that is not a finite number within +-1e9, an "
     "unknown line type or BFC statement",
     "LDraw File Format 1.0.2, BFC Language Extension",
     "a wrong count of fields, a number that is not finite or beyond 1e9, an unknown line type or "
     "BFC statement"},
    {Check::ReferenceLoop, "reference-loop", Severity::Error, false,
     "a reference to a file it is already inside of (drawn without it), or to a loop of symbolic "
     "links (as the system follows them, at most 40)",
     "Quillon's reader",
     "a reference to a file it is already inside of, or to a loop of symbolic links"},
    {Check::TooDeep, "too-deep", Severity::Error, false,
     "references nested more than 256 deep (cut there)", "Quillon's reader",
     "references nested more than 256 deep"},
    {Check::TooLarge, "too-large", Severity::Error, false,
     "a referenced file over 256 MiB, or a model that would draw more than `--max-faces` faces",
     "Quillon's reader", "a file over 256 MiB, or a model of more faces than the limit"},
    {Check::NotAFile, "not-a-file", Severity::Error, false,
     "a reference that names a FIFO, a device, a socket or a folder (never opened)",
     "Quillon's reader", "a FIFO, device or folder named as a file, never opened"},
    {Check::UnknownColour, "unknown-colour", Severity::Error, false,
     "a colour code neither in the built-in table of the standard colours nor in the library's "
     "`LDConfig.ldr`; 16, 24 and direct colours `0x2RRGGBB` are known",
     "LDraw colour definition (LDConfig.ldr)",
     "a colour neither in the colour table nor in the library's LDConfig.ldr"},
    {Check::SingularMatrix, "singular-matrix", Severity::Error, false,
     "a reference whose matrix has determinant 0 (within 1e-9 of its largest entry cubed), unless "
     "the referenced geometry is flat (within 0.0001) along the direction the matrix collapses, as "
     "a disc scaled 0 in y",
     "LDraw File Format 1.0.2",
     "a reference squashed flat by a matrix of determinant 0, unless what it refers to is already "
     "flat that way, as a disc scaled 0 in y"},
    {Check::PrimitiveDiffers, "primitive-differs", Severity::Warning, false,
     "the file's name is one Quillon writes (any type, with or without Current Library "
     "Conventions): Quillon makes that primitive in memory and compares the geometry, header "
     "aside, as the surface it draws: references to primitives Quillon writes are expanded with "
     "their matrices (four quarters placed round are the whole; 4 deep at most), faces are "
     "compared by their vertices (a face may start at any of its corners, its winding kept) and "
     "what is left on both sides as the surface it covers (the same boundary edges and the same "
     "vector area, however it is split into faces), edges and conditional lines as sets (by their "
     "ends; one drawn twice is one), other references by name and numbers; numbers equal within "
     "0.001 LDU times the primitive's size (its largest coordinate), at least 0.0001, since the "
     "library's ways of rounding (exact trigonometry, or four-decimal unit values scaled) differ "
     "by that much; a file of only `empty.dat` references is the primitive when that covers no "
     "area; a line that is `not-understood` draws nothing and has no part in the comparison, so "
     "what Quillon writes in its place is missing. On the first line with no counterpart (with how "
     "many more, how many of them are faces, "
     "and the most they lie from the nearest unpaired line of their type, in LDU), and for the "
     "file as a whole when lines are missing (how many, the first of them)",
     "Quillon's own primitives",
     "a file named as a primitive Quillon writes that draws another surface than Quillon's own, on "
     "the first line with no counterpart and when lines are missing"},
    {Check::DataNotDrawn, "data-not-drawn", Severity::Warning, false,
     "a `0 !DATA` block of an MPD file (a picture), read past", "MPD Language Extension",
     "a 0 !DATA block of an MPD file, read past"},
    {Check::LibraryMissing, "library-missing", Severity::Error, false,
     "once for a run: no library was found and a checked file references what only a library holds "
     "([quillon-check](quillon-check.md#output-and-exit-status))",
     "Quillon's reader",
     "once for a run: no library was found, and a checked file references what only a library "
     "holds"},
    {Check::HeaderTitle, "header-title", Severity::Error, false,
     "line 1 is `0` and a title (not a `Name:`, `Author:`, `BFC` or `!` meta-command) of at most "
     "64 characters; an embedded file's own `0 FILE` line comes before it",
     "LDraw.org Official Library Header", "line 1 is not 0 and a title of at most 64 characters"},
    {Check::HeaderName, "header-name", Severity::Error, false,
     "a `0 Name:` line, naming the file with its folder's prefix (`48\\` in `p/48`, `8\\` in "
     "`p/8`, `s\\` in `parts/s`), compared without regard to case or to `\\` and `/`",
     "LDraw.org Official Library Header",
     "no 0 Name: line, or not the file's name with its folder's prefix"},
    {Check::HeaderAuthor, "header-author", Severity::Error, false,
     "a `0 Author:` line that names someone", "LDraw.org Official Library Header",
     "no 0 Author: line, or one that names no one"},
    {Check::HeaderAuthorForm, "header-author-form", Severity::Warning, false,
     "`RealName [UserName]`: brackets only as one non-empty `[username]` at the end; a past author "
     "may have none",
     "LDraw.org Official Library Header",
     "brackets that are not one [username] at the end (a past author may have none)"},
    {Check::HeaderType, "header-type", Severity::Error, false,
     "a `0 !LDRAW_ORG TYPE [QUALIFIER...] [UPDATE YYYY-RR \\| ORIGINAL]` line; TYPE one of `Part`, "
     "`Subpart`, `Primitive`, `8_Primitive`, `48_Primitive`, `Shortcut`, `Helper`, "
     "`Configuration`, each also as `Unofficial_...`; qualifiers `Alias`, `Physical_Colour` (or "
     "`Physical_Color`), `Flexible_Section`, each once",
     "LDraw.org Official Library Header",
     "no 0 !LDRAW_ORG line, or not TYPE [QUALIFIER] [UPDATE YYYY-RR | ORIGINAL]"},
    {Check::HeaderTypeFolder, "header-type-folder", Severity::Warning, false,
     "the type fits the folder: `p/` Primitive, `p/48` 48_Primitive, `p/8` 8_Primitive, `parts/` "
     "Part or Shortcut, `parts/s` Subpart; a `~Moved to` stub (its title) keeps the type of the "
     "folder it moved to",
     "LDraw.org Official Library Header",
     "a type that does not fit the folder: p/ Primitive, p/48 48_Primitive, p/8 8_Primitive, "
     "parts/ Part or Shortcut, parts/s Subpart"},
    {Check::HeaderLicense, "header-license", Severity::Error, false,
     "a `0 !LICENSE` line with one of the four texts: `Licensed under CC BY 4.0 : see "
     "CAreadme.txt`, `Licensed under CC BY 2.0 and CC BY 4.0 : see CAreadme.txt`, `Redistributable "
     "under CCAL version 2.0 : see CAreadme.txt`, `Not redistributable : see NonCAreadme.txt` "
     "(blanks between words as any)",
     "LDraw.org Official Library Header",
     "no 0 !LICENSE line, or not one of the library's four licence lines"},
    {Check::HeaderOrder, "header-order", Severity::Warning, false,
     "the header's lines in the rules' order: `Name:`, `Author:`, `!LDRAW_ORG`, `!LICENSE`, "
     "`!HELP`, `BFC CERTIFY`/`NOCERTIFY`, `!CATEGORY`, `!KEYWORDS`, `!CMDLINE`, `!HISTORY` (before "
     "the first drawing line); once, on the first line out of order",
     "LDraw.org Official Library Header", "the header's lines out of the rules' order"},
    {Check::HeaderHistory, "header-history", Severity::Error, false,
     "`0 !HISTORY YYYY-MM-DD [UserName] text` or `0 !HISTORY YYYY-MM-DD {RealName} text`",
     "LDraw.org Official Library Header",
     "a 0 !HISTORY line that is not YYYY-MM-DD, then [UserName] or a real name in braces, and a "
     "text"},
    {Check::HeaderCategory, "header-category", Severity::Error, false,
     "a `0 !CATEGORY` line names a category", "LDraw.org Official Library Header",
     "a 0 !CATEGORY line that names nothing"},
    {Check::HeaderKeywords, "header-keywords", Severity::Error, false,
     "a `0 !KEYWORDS` line names at least one keyword", "LDraw.org Official Library Header",
     "a 0 !KEYWORDS line that names nothing"},
    {Check::HeaderTitlePrefix, "header-title-prefix", Severity::Warning, false,
     "the title's first character where the rules give it a meaning: `=` exactly for a type with "
     "the `Alias` qualifier, `~` for a `Subpart`, no `_` (the physical colour parts, no longer "
     "made); a `~Moved to` stub is exempt",
     "LDraw.org Official Library Header",
     "a title's = not exactly for an Alias, a Subpart's title without ~, or the obsolete _"},
    {Check::FileName, "file-name", Severity::Error, false,
     "the file's own name is at most 60 characters of `a-z`, `0-9`, `_` and `-` (case aside) "
     "before its `.dat`",
     "Library Requirements: General, file names",
     "a name of more than 60 characters, or of others than a-z, 0-9, _ and - before the .dat"},
    {Check::LineEnds, "line-ends", Severity::Warning, true,
     "pedantic, only with `--pedantic` or `--select` (LDraw readers take LF alone, and every "
     "editor on Linux writes it): lines end in CR LF; once, on the first line that does not, with "
     "how many",
     "File Format Restrictions for the Official Library, line termination",
     "lines that do not end in CR LF (only with --pedantic)"},
    {Check::ReferenceMoved, "reference-moved", Severity::Warning, false,
     "a reference to a file whose title is `~Moved to NAME`: reference NAME instead",
     "LDraw.org Official Library Header, moved files",
     "a reference to a file whose title is ~Moved to NAME"},
    {Check::ColourNotAllowed, "colour-not-allowed", Severity::Error, false,
     "a direct colour (`0x2RRGGBB`, or the dithered `0x3`/`0x4` forms) in a `.dat` file: the "
     "library's colour restrictions do not allow them in its parts (models may use them)",
     "Library Requirements: colour restrictions", "a direct colour in a .dat file"},
    {Check::BfcMissing, "bfc-missing", Severity::Error, false,
     "a `0 BFC CERTIFY` or `0 BFC NOCERTIFY` line", "BFC Language Extension",
     "neither 0 BFC CERTIFY nor 0 BFC NOCERTIFY"},
    {Check::BfcLateCertify, "bfc-late-certify", Severity::Error, false,
     "no `CERTIFY` after the first drawing line (types 1 to 5); on the `CERTIFY`",
     "BFC Language Extension: certified by a CERTIFY before the first operational line",
     "a CERTIFY after the first drawing line"},
    {Check::BfcConflict, "bfc-conflict", Severity::Error, false,
     "not both `CERTIFY` and `NOCERTIFY`, and no two `CERTIFY` lines of different windings (no "
     "winding is `CCW`); on the later line",
     "BFC Language Extension",
     "CERTIFY with NOCERTIFY, or two CERTIFY lines of different windings"},
    {Check::InvertnextTarget, "invertnext-target", Severity::Error, false,
     "the next line that is not blank after `0 BFC INVERTNEXT` is a type 1 line (a comment between "
     "them counts against it)",
     "BFC Language Extension",
     "the next line after an INVERTNEXT that is not blank is not a type 1 line"},
    {Check::BfcNocertify, "bfc-nocertify", Severity::Warning, true,
     "pedantic, reported only with `--pedantic` or `--select`: the rules allow `0 BFC NOCERTIFY`; "
     "on it",
     "BFC Language Extension, LDraw.org Official Library Header",
     "a file that is not BFC certified (only with --pedantic: the rules allow it)"},
    {Check::BfcInUncertified, "bfc-in-uncertified", Severity::Warning, false,
     "`CW`, `CCW`, `CLIP`, `NOCLIP` or `INVERTNEXT` only in a file with a `CERTIFY` and no "
     "`NOCERTIFY`",
     "BFC Language Extension",
     "CW, CCW, CLIP, NOCLIP or INVERTNEXT in a file that is not certified"},
    {Check::BfcWinding, "bfc-winding", Severity::Error, false,
     "in a certified file, with every certified reference expanded by its matrix, `INVERTNEXT` and "
     "the sign of its determinant (BFC Language Extension): two faces that share an edge (corners "
     "equal to 0.001 LDU, the edge shared by just those two) run it in opposite directions. A face "
     "against the majority of its connected surface is reported on its line (or on the type 1 line "
     "that places it); a closed surface whose faces point inwards (negative signed volume) is "
     "reported for the file. Linear in the faces (hashed edges), skipped past 2,000,000 faces",
     "BFC Language Extension",
     "in a certified file, with its references expanded, a face that runs an edge it shares the "
     "same way as its neighbour, against most of its surface; or a closed surface whose faces "
     "point inwards"},
    {Check::DegenerateTriangle, "degenerate-triangle", Severity::Error, false,
     "no two corners coincide, and no angle above 179.9 degrees (the three on one line); a long "
     "thin sliver (`3 16 76.5 0 8 2.52 -.25 8 7.56 -.25 8`) is allowed, since no rule forbids it",
     "LDraw Files Requirements (LDraw.org wiki), identical vertices and colinear corners",
     "two corners closer than 0.0001 LDU, on the decimals as written, or an angle above 179.9 "
     "degrees (a thin sliver is allowed)"},
    {Check::DegenerateQuad, "degenerate-quad", Severity::Error, false,
     "no two corners coincide, and no interior angle below 0.025 or above 179.9 degrees (a long "
     "thin rectangle, `4 16 0 0 0 1000 0 0 1000 0 0.4 0 0 0.4`, is a quad)",
     "LDraw Files Requirements (LDraw.org wiki), the bounds on a polygon's interior angles",
     "corners that coincide, or an interior angle below 0.025 or above 179.9 degrees"},
    {Check::BowtieQuad, "bowtie-quad", Severity::Error, false,
     "the edges do not cross: at least one diagonal has the other two corners on its two sides",
     "LDraw Files Requirements (LDraw.org wiki)", "a quad whose edges cross"},
    {Check::ConcaveQuad, "concave-quad", Severity::Error, false,
     "convex: both diagonals have the other two corners on their two sides; the message names the "
     "corner that points inwards",
     "LDraw Files Requirements (LDraw.org wiki)",
     "a quad that is not convex (the message names the corner that points inwards)"},
    {Check::NonplanarQuad, "nonplanar-quad", Severity::Error, false,
     "a convex quad's two triangles, split along either diagonal, meet at no more than 3 degrees "
     "(the larger of the two angles)",
     "File Format Restrictions for the Official Library, co-planar tolerance",
     "a convex quad whose two triangles, split along either diagonal, meet at more than 3 degrees"},
    {Check::DegenerateLine, "degenerate-line", Severity::Error, false,
     "a line's or conditional line's ends do not coincide, nor a conditional line's control points",
     "LDraw Files Requirements (LDraw.org wiki), identical vertices",
     "a line's or conditional line's ends coincide, or a conditional line's control points"},
    {Check::DuplicateLine, "duplicate-line", Severity::Warning, false,
     "no line of types 1 to 5 equals one before it: the same type, colour and numbers (however "
     "written: `1`, `1.0`, `-0` and `0` are equal); faces and lines in any order of their points, "
     "so a reversed face is the same face; a conditional line by its ends alone; a reference by "
     "its matrix and its name without regard to case or slash. On each later line, naming the "
     "first",
     "File Format Restrictions for the Official Library, duplicate line types",
     "a line of types 1 to 5 equal to one before it, however its numbers and points are written (a "
     "reversed face is the same face)"},
});

constexpr bool InTheOrderOfCheck() {
  for (size_t i = 0; i < kCodes.size(); ++i) {
    if (static_cast<size_t>(kCodes[i].check) != i) return false;
  }
  return true;
}
static_assert(InTheOrderOfCheck(), "kCodes lists the codes in the order of Check");
static_assert(kCodes.size() == static_cast<size_t>(Check::DuplicateLine) + 1,
              "every Check has a row");

}  // namespace

std::span<const CheckCode> CheckCodes() { return kCodes; }

const CheckCode& CodeOf(Check check) { return kCodes[static_cast<size_t>(check)]; }

const CheckCode* FindCheckCode(std::string_view code) {
  const auto found = std::find_if(kCodes.begin(), kCodes.end(),
                                  [&](const CheckCode& c) { return c.code == code; });
  return found == kCodes.end() ? nullptr : &*found;
}

Diagnostic MakeDiagnostic(std::string file, int line, Check check, std::string message) {
  const CheckCode& c = CodeOf(check);
  return {std::move(file), line, c.severity, std::string(c.code), std::move(message)};
}

}  // namespace quillon::ldraw
