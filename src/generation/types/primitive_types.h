// The table of primitive types: one row per entry of the type list, with
// what the window, the file names and quillon-gen need to know of it. The
// functions that write a type's body are not here but in the table of
// bodies beside the engine (body_table.h). A new type is a new row here, a
// file with its body functions and a row of that table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "generation/numbers/widths.h"
#include "generation/types/family_rules.h"
#include "generation/types/type_index.h"

namespace quillon {

struct FamilyRow;

// The size-bearing file-name stems: the stem for a size of 10 or more, and
// for a size below 10 (either is followed by the size text).
struct SizeStems {
  const char* from10;
  const char* below10;
};

struct PrimitiveType {
  Count16 index;               // position in the type list
  const char* caption;         // the list's text, also the title's
  const char* commandName;     // quillon-gen's --type name
  const char* stem;            // base file-name stem
  bool usesSize;               // the size inputs are enabled
  bool usesTorusInputs;        // major and tube radius, kind
  bool sizeInTitle;            // the title names the size
  const SizeStems* sizeStems;  // null: the stem does not follow the size
  int defaultWinding;          // the winding entry chosen with the type
  // The newer families of radius 1, whose bodies are records: their title
  // and rule of use (family_types.h); null for the others.
  const FamilyRow* family = nullptr;
  // The divisions and fractions a type that is no family is made with;
  // null: any.
  FamilyRefusal (*rule)(const std::string& typeName, const ArcChoice& arc) = nullptr;
};

// The winding entry chosen with a type. Under the library's conventions the
// edge circle is CCW too, as the library's edge files are.
int DefaultWinding(const PrimitiveType& type, bool libraryConventions);

// Every type, in list order (row k has index k).
std::span<const PrimitiveType> PrimitiveTypes();

// The row of a list position; null outside the list.
const PrimitiveType* FindPrimitiveType(int index);

// The row of a quillon-gen name; null for an unknown name.
const PrimitiveType* FindPrimitiveType(std::string_view commandName);

}  // namespace quillon
