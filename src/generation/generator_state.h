// The main window's record of generation state: the parameters of the
// primitive, the values a run derives from them, the coordinate texts the
// bodies build their lines from, the name pieces and the pending output.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quillon {

// Position of a type in the type list.
enum PrimTypeIndex : int16_t {
  kCircle = 0,
  kRing = 1,
  kCone = 2,
  kTorus = 3,
  kCylinder = 4,
  kDisc = 5,
  kDiscNegative = 6,
  kChord = 7,
  kDish = 8,
};

// Coordinate texts of one point, each in the form it is written: one blank
// followed by the number text (" 0.9239", " -0.3827", " 0", " 1").
struct PointText {
  std::string X, Y, Z;
  std::string Joined() const { return X + Y + Z; }
  bool operator==(const PointText&) const = default;
};

struct GeneratorState {
  int16_t PrimType = 0;
  int16_t TorusKind = 0;
  int16_t Divisions = 16;
  double SegmentFraction = 0.25;
  int16_t SegmentsIndex = 0;

  // Step values of the run.
  float StepCount = 0;
  float StepAngle = 0;
  int16_t LoopFirst = 0;
  int16_t LoopLast = 0;
  int16_t LoopIndex = 0;
  float CurrentAngle = 0;
  float NextAngle = 0;
  float IndexOffset = 0;
  int16_t InnerIndex = 0;
  int16_t InnerFirst = 0;
  int16_t InnerLast = 0;

  // P1 to P7 are PointTexts[0] to PointTexts[6].
  std::array<PointText, 7> PointTexts;

  double Pi = 0;

  std::array<std::string, 9> NameStems;
  std::string FractionName;
  std::string PrimFileName;
  std::string TitleText;
  std::string CurrentFileName;
  std::string BaseCaption;

  std::string PendingText;
  std::string CommaMark = "$";
  std::string DataDir;

  bool InUpdate = false;

  int32_t ViewerProcessId = 0;
  int32_t Editor1ProcessId = 0;
  int32_t Editor2ProcessId = 0;
};

}  // namespace quillon
