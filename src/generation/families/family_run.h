// The run's stage for the newer families: the body written from records.
#pragma once

#include "generation/families/body_records.h"
#include "generation/families/family_shape.h"
#include "generation/run/run_context.h"

namespace quillon {

// A newer family's body as records, from the shape of the run.
using FamilyBody = BodyRecords (*)(const FamilyShape& shape);

// The whole body after the header, from the records `body` makes.
void WriteFamilyBody(RunContext& run, FamilyBody body);

}  // namespace quillon
