// Our own origin markers, which the preview files reference: an axis cross
// of unit length (x, y and z each from -1 to 1) and a small point (a tiny
// octahedron, so that it shows from every side). The preview writes them
// beside its files; the LDraw reader finds them built in, through
// EnginePrimitives::BuiltIn, where no file answers their names.
#pragma once

namespace quillon {

inline constexpr const char* kZeroBaseName = "zerobase.dat";
inline constexpr const char* kPointName = "point.dat";

inline constexpr const char* kZeroBaseText =
    "0 Origin marker: axis cross of unit length\r\n"
    "0 Name: zerobase.dat\r\n"
    "0 Author: Quillon\r\n"
    "0 BFC NOCERTIFY\r\n"
    "\r\n"
    "2 4 -1 0 0 1 0 0\r\n"
    "2 2 0 -1 0 0 1 0\r\n"
    "2 1 0 0 -1 0 0 1\r\n";

inline constexpr const char* kPointText =
    "0 Origin marker: a small point\r\n"
    "0 Name: point.dat\r\n"
    "0 Author: Quillon\r\n"
    "0 BFC CERTIFY CCW\r\n"
    "\r\n"
    "3 16 0.05 0 0 0 -0.05 0 0 0 0.05\r\n"
    "3 16 0 0 0.05 0 -0.05 0 -0.05 0 0\r\n"
    "3 16 -0.05 0 0 0 -0.05 0 0 0 -0.05\r\n"
    "3 16 0 0 -0.05 0 -0.05 0 0.05 0 0\r\n"
    "3 16 0 0 0.05 0 0.05 0 0.05 0 0\r\n"
    "3 16 -0.05 0 0 0 0.05 0 0 0 0.05\r\n"
    "3 16 0 0 -0.05 0 0.05 0 -0.05 0 0\r\n"
    "3 16 0.05 0 0 0 0.05 0 0 0 -0.05\r\n";

}  // namespace quillon
