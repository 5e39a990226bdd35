// The floor for writing the 360-division Tube torus: no engine, no rounding
// rules, no caches; only what any program writing that file must do. For
// each of the 360 x 360 vertices it computes a sine and a cosine of both
// angles and writes three lines of twelve numbers (4,665,600 numbers, as
// many as the torus file has), each number formatted as an integer of
// ten-thousandths with the point inserted and trailing zeros dropped, into
// one buffer that goes to standard output in 64 kB writes.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <numbers>

namespace {

constexpr int kSteps = 360;
constexpr size_t kChunk = 1 << 16;

// Room past the chunk for a whole vertex's lines and a fixed-width copy.
char buffer[kChunk + 4096];
size_t used = 0;

void Drain() {
  size_t done = 0;
  while (done < used) {
    const ssize_t n = ::write(1, buffer + done, used - done);
    if (n <= 0) std::exit(1);
    done += static_cast<size_t>(n);
  }
  used = 0;
}

void Put(const char* text, size_t size) {
  std::memcpy(buffer + used, text, size);
  used += size;
}

// " -12.345" from -12.345: blank, sign, whole part, point and the
// ten-thousandths without their trailing zeros. The digits are made right to
// left in a small buffer and copied at a fixed width (the buffer has room
// past its end), so that no call is made per number.
void PutNumber(double v) {
  const double scaled = v * 1e4;
  long long n = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  char digits[48];
  char* end = digits + 28;
  char* p = end;
  const bool negative = n < 0;
  if (negative) n = -n;
  unsigned frac = static_cast<unsigned>(n % 10000);
  unsigned long long whole = static_cast<unsigned long long>(n / 10000);
  if (frac != 0) {
    int width = 4;
    while (frac % 10 == 0) {
      frac /= 10;
      --width;
    }
    for (int i = 0; i < width; ++i, frac /= 10) *--p = static_cast<char>('0' + frac % 10);
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--p = '-';
  *--p = ' ';
  const size_t size = static_cast<size_t>(end - p);
  std::memcpy(buffer + used, p, size <= 16 ? 16 : size);
  used += size;
}

}  // namespace

int main() {
  const double step = 2 * std::numbers::pi / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    const double ca = std::cos(i * step), sa = std::sin(i * step);
    for (int j = 0; j < kSteps; ++j) {
      const double cb = std::cos(j * step), sb = std::sin(j * step);
      const double rho = 1 - 0.25 * cb;
      const double x = rho * ca, y = 0.25 * sb, z = rho * sa;
      for (const char* opening : {"4 16", "5 24", "5 24"}) {
        Put(opening, 4);
        for (int k = 0; k < 4; ++k) {
          PutNumber(x);
          PutNumber(y);
          PutNumber(z);
        }
        Put("\r\n", 2);
      }
      if (used >= kChunk) Drain();
    }
  }
  Drain();
  return 0;
}
