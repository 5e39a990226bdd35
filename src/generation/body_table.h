// The table of bodies: for each row of the type table, the functions that
// write its body. It stands beside the engine, above every body, so that the
// type table itself (types/primitive_types.h) knows no body.
#pragma once

#include "generation/families/family_run.h"
#include "generation/numbers/widths.h"
#include "generation/run/run_context.h"

namespace quillon {

// The stages of a run that belong to the type; any of them may be empty.
struct TypeBody {
  // The type's own header lines after the common header.
  void (*header)(RunContext&) = nullptr;
  // The body after the header, from the run's step angles on.
  void (*write)(RunContext&) = nullptr;
  // A newer family: its whole body after the header, from these records.
  FamilyBody records = nullptr;
};

// The body of the type at a list position; null outside the list.
const TypeBody* FindTypeBody(Count16 type);

// Writes the body after the header of the type whose body is `body`.
void WriteTypeBody(RunContext& run, const TypeBody& body);

}  // namespace quillon
