// Every code a check reports, in one table: its severity, the rule it
// stands for, where that rule is written, and a line that says what a
// finding of it means. The checks take their codes and severities from
// here; the manual's tables (docs/check-codes.md) and the window's help
// (help/quillon.rtf) are tested against it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ldraw/diagnostic.h"

namespace quillon::ldraw {

// In the order --select and --ignore list the codes when one is unknown.
enum class Check : uint8_t {
  UnresolvedReference,
  NotUnderstood,
  ReferenceLoop,
  TooDeep,
  TooLarge,
  NotAFile,
  UnknownColour,
  SingularMatrix,
  PrimitiveDiffers,
  DataNotDrawn,
  LibraryMissing,
  HeaderTitle,
  HeaderName,
  HeaderAuthor,
  HeaderAuthorForm,
  HeaderType,
  HeaderTypeFolder,
  HeaderLicense,
  HeaderOrder,
  HeaderHistory,
  HeaderCategory,
  HeaderKeywords,
  HeaderTitlePrefix,
  FileName,
  LineEnds,
  ReferenceMoved,
  ColourNotAllowed,
  BfcMissing,
  BfcLateCertify,
  BfcConflict,
  InvertnextTarget,
  BfcNocertify,
  BfcInUncertified,
  BfcWinding,
  DegenerateTriangle,
  DegenerateQuad,
  BowtieQuad,
  ConcaveQuad,
  NonplanarQuad,
  DegenerateLine,
  DuplicateLine
};

struct CheckCode {
  Check check;
  std::string_view code;  // as reported: "bfc-missing"
  Severity severity;
  bool pedantic;            // allowed by the library's rules: reported only when asked for
  std::string_view rule;    // what a file must do, as the manual's table writes it (Markdown)
  std::string_view source;  // where the rule is written
  std::string_view text;    // one line, plain text: what a finding means (the window's help)
};

// Every code, in the order of Check.
std::span<const CheckCode> CheckCodes();
const CheckCode& CodeOf(Check check);
// None for a text that is no code.
const CheckCode* FindCheckCode(std::string_view code);

// A finding of `check`, with the code's own severity.
Diagnostic MakeDiagnostic(std::string file, int line, Check check, std::string message);

}  // namespace quillon::ldraw
