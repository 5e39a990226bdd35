#include "generation/body_record_text.h"

#include "generation/number_text.h"

namespace quillon {
namespace {

struct LineText {
  std::string_view symbol;
  std::string text;
  void Number(double v) {
    text += ' ';
    text += NumberText(v, symbol);
  }
  void Point(const Point3& p) {
    Number(p.x);
    Number(p.y);
    Number(p.z);
  }
};

std::string Opening(int lineType, int colour) { return IntText(lineType) + " " + IntText(colour); }

}  // namespace

std::string BodyRecordText(const BodyRecord& record, std::string_view decimalSymbol) {
  LineText line{decimalSymbol, {}};
  if (const auto* face = std::get_if<FaceRecord>(&record)) {
    line.text = Opening(static_cast<int>(face->points.size()), face->colour);
    for (const Point3& p : face->points) line.Point(p);
  } else if (const auto* cond = std::get_if<ConditionalRecord>(&record)) {
    line.text = Opening(5, cond->colour);
    for (const Point3& p : cond->points) line.Point(p);
  } else {
    const auto& ref = std::get<ReferenceRecord>(record);
    line.text = Opening(1, ref.colour);
    line.Point(ref.position);
    for (double v : ref.matrix) line.Number(v);
    line.text += ' ';
    line.text += ref.file;
  }
  return line.text;
}

}  // namespace quillon
