#include "generation/body_record_text.h"

#include "generation/number_text.h"

namespace quillon {
namespace {

int LineType(const BodyRecord& record) {
  switch (record.kind) {
    case BodyRecord::Kind::Face: return static_cast<int>(record.points.size());
    case BodyRecord::Kind::ConditionalLine: return 5;
    case BodyRecord::Kind::Reference: return 1;
  }
  return 0;
}

}  // namespace

std::string BodyRecordText(const BodyRecord& record, std::string_view decimalSymbol) {
  std::string text = IntText(LineType(record)) + " " + IntText(record.colour);
  auto number = [&](double v) {
    text += ' ';
    text += NumberText(v, decimalSymbol);
  };
  for (const Point3& p : record.points) {
    number(p.x);
    number(p.y);
    number(p.z);
  }
  if (record.kind != BodyRecord::Kind::Reference) return text;
  for (double v : record.matrix) number(v);
  text += ' ';
  text += record.file;
  return text;
}

}  // namespace quillon
