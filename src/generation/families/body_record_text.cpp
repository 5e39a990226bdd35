#include "generation/families/body_record_text.h"

#include <charconv>

#include "generation/numbers/number_text.h"

namespace quillon {
namespace {

int LineType(const BodyRecord& record) {
  switch (record.kind) {
    case BodyRecord::Kind::Face: return static_cast<int>(record.points.size());
    case BodyRecord::Kind::ConditionalLine: return 5;
    case BodyRecord::Kind::Reference: return 1;
    case BodyRecord::Kind::Line: return 2;
    case BodyRecord::Kind::InvertNext: return 0;
  }
  return 0;
}

void AppendInt(std::string& out, int v) {
  char text[16];
  const auto result = std::to_chars(text, text + sizeof text, v);
  out.append(text, static_cast<size_t>(result.ptr - text));
}

}  // namespace

std::string BodyRecordText(const BodyRecord& record, std::string_view decimalSymbol) {
  std::string text;
  AppendBodyRecordText(text, record, decimalSymbol);
  return text;
}

void AppendBodyRecordText(std::string& out, const BodyRecord& record,
                          std::string_view decimalSymbol) {
  if (record.kind == BodyRecord::Kind::InvertNext) {
    out += "0 BFC INVERTNEXT";
    return;
  }
  AppendInt(out, LineType(record));
  out += ' ';
  AppendInt(out, record.colour);
  auto number = [&](double v) {
    out += ' ';
    AppendNumberText(out, v, decimalSymbol);
  };
  for (const Point3& p : record.points) {
    number(p.x);
    number(p.y);
    number(p.z);
  }
  if (record.kind != BodyRecord::Kind::Reference) return;
  for (double v : record.matrix) number(v);
  out += ' ';
  out += record.file;
}

}  // namespace quillon
