// One LDraw file read into commands, in file order: the drawing lines, the
// references and the BFC statements that change how later lines are read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ldraw/geometry.h"
#include "ldraw/line_reader.h"

namespace quillon::ldraw {

enum class CommandKind : uint8_t {
  Reference,  // type 1: floats are x y z a b c d e f g h i; `name` indexes Names
  Line,       // type 2: two points
  Triangle,   // type 3
  Quad,       // type 4
  CondLine,   // type 5: two points, then the two control points
  Winding,    // 0 BFC CCW|CW (also after CLIP)
  Clip,       // 0 BFC CLIP
  NoClip,     // 0 BFC NOCLIP
  InvertNext  // 0 BFC INVERTNEXT
};

struct Command {
  CommandKind kind;
  bool clockwise = false;  // Winding
  int line = 0;            // 1-based line number
  int64_t colour = 0;
  uint32_t name = 0;
  float f[12] = {};
};

// Where a reference (type 1) line places its file: its position, then its matrix.
inline Placement PlacementOf(const Command& reference) {
  Placement p;
  for (int i = 0; i < 3; ++i) p.t[i] = reference.f[i];
  for (int i = 0; i < 9; ++i) p.m[i] = reference.f[3 + i];
  return p;
}

struct NotUnderstood {
  int line = 0;
  std::string text;  // quoted for a message: cut and escaped
  std::string reason;
};

struct ParsedFile {
  // 0 BFC CERTIFY [CCW|CW] before the first drawing line (NOCERTIFY, none
  // or a late one: not).
  bool certified = false;
  bool clockwise = false;  // the winding CERTIFY names
  std::vector<Command> commands;
  std::vector<std::string> names;  // reference names as written
  // The first kMaxDiagnosticsPerFile lines not understood; how many more.
  std::vector<NotUnderstood> notUnderstood;
  size_t moreNotUnderstood = 0;
  // Where the file says it moved: its title is "~Moved to NAME" (empty: not moved).
  std::string movedTo;
};

// Commands made from lines as they are read, in order.
class FileParser {
 public:
  // `numbers`: the line's numbers.
  void Line(const LdrawLine& line, const double* numbers);
  ParsedFile Take() { return std::move(file_); }

 private:
  void Refuse(const LdrawLine& line);
  void Drawing(const LdrawLine& line, const double* numbers);
  void Bfc(const LdrawLine& line);
  void Add(CommandKind kind, int number, bool clockwise = false);

  ParsedFile file_;
  bool drawn_ = false;  // a line of type 1 to 5 was seen
  bool titleSeen_ = false;
};

// `firstLine`: the number of the text's first line (an embedded file's
// lines are numbered as in the whole file).
ParsedFile ParseLdrawText(std::string_view text, int firstLine = 1);

}  // namespace quillon::ldraw
