// A body record as the LDraw line the output path is handed: the line type,
// the colour, then every number after one blank, in the decimal symbol of
// the settings (the output path turns it into the point afterwards).
#pragma once

#include <string>
#include <string_view>

#include "generation/families/body_records.h"

namespace quillon {

std::string BodyRecordText(const BodyRecord& record, std::string_view decimalSymbol);

// The same text appended to `out`, without a string of its own.
void AppendBodyRecordText(std::string& out, const BodyRecord& record,
                          std::string_view decimalSymbol);

}  // namespace quillon
