// Sine and cosine for the Windows build. The MinGW-w64 runtime's sin and cos
// hand the whole argument to the x87 instructions, which reduce it with a
// 66-bit pi: cos(pi/2) comes out as 6.1230317691118863e-17 where glibc gives
// 6.123233995736766e-17, and a primitive that divides by it differs in its
// leading digits. These reduce the argument themselves, by pi/2 held to 128
// bits, so that the x87 instructions see only |r| <= pi/4, where they are
// exact to the last bit of a double; the files then match the Linux build's.
// Defined here, they take the place of the runtime's in every program linked
// with the toolkit.
#include <math.h>

#include <cmath>

namespace {

// pi/2 in three parts: 32 + 32 + 64 bits, so that n * part is exact.
constexpr long double kHalfPi1 = 0xc90fdaa2p-31L;
constexpr long double kHalfPi2 = 0x85a308d3p-65L;
constexpr long double kHalfPi3 = 0x98cc51701b839a25p-132L;
constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
// Beyond this, n * kHalfPi1 is no longer exact: the runtime's own way.
constexpr double kMostReduced = 0x1p30;

struct Reduced {
  long double r;
  unsigned quadrant;
};

Reduced Reduce(double x) {
  const long double n = ::nearbyintl(static_cast<long double>(x) * kTwoOverPi);
  const long double r =
      ((static_cast<long double>(x) - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
  return {r, static_cast<unsigned>(static_cast<long long>(n) & 3)};
}

}  // namespace

extern "C" double sin(double x) {
  if (!(std::fabs(x) < kMostReduced)) return static_cast<double>(::sinl(x));
  const Reduced a = Reduce(x);
  switch (a.quadrant) {
    case 0: return static_cast<double>(::sinl(a.r));
    case 1: return static_cast<double>(::cosl(a.r));
    case 2: return static_cast<double>(-::sinl(a.r));
    default: return static_cast<double>(-::cosl(a.r));
  }
}

extern "C" double cos(double x) {
  if (!(std::fabs(x) < kMostReduced)) return static_cast<double>(::cosl(x));
  const Reduced a = Reduce(x);
  switch (a.quadrant) {
    case 0: return static_cast<double>(::cosl(a.r));
    case 1: return static_cast<double>(-::sinl(a.r));
    case 2: return static_cast<double>(-::cosl(a.r));
    default: return static_cast<double>(::sinl(a.r));
  }
}
