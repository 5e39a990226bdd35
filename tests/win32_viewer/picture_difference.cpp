// quillon_picture_difference: how far two pictures of the same size differ,
// for comparing quillon-view's pictures between builds.
//
//   quillon_picture_difference A.png B.png [CHANNELS PERCENT]
//
// Prints the pixels that differ at all, those that differ by more than
// CHANNELS in a channel, and the largest difference in a channel; exits 1
// when more than PERCENT of the pixels differ by more than CHANNELS, or the
// pictures cannot be compared.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: quillon_picture_difference A.png B.png [CHANNELS PERCENT]\n");
    return 2;
  }
  const QImage a = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull() || a.size() != b.size()) {
    std::fprintf(stderr, "%s and %s: not two pictures of one size\n", argv[1], argv[2]);
    return 1;
  }
  const int channels = argc == 5 ? std::atoi(argv[3]) : 0;
  const double percent = argc == 5 ? std::atof(argv[4]) : 0;
  long differ = 0, beyond = 0;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      differ += d > 0;
      beyond += d > channels;
      largest = std::max(largest, d);
    }
  std::printf("%ld of %ld pixels differ, %ld by more than %d; largest channel difference %d\n",
              differ, static_cast<long>(a.width()) * a.height(), beyond, channels, largest);
  const double total = static_cast<double>(a.width()) * a.height();
  return static_cast<double>(beyond) > total * percent / 100 ? 1 : 0;
}
