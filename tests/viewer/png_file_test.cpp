// The PNG files of the Windows viewer's pictures, read back by Qt: every
// pixel as written, for pictures of one colour, of noise and of odd sizes;
// a file that cannot be written is left as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <random>

#include "temp_folder.h"
#include "viewing/png_file.h"

namespace quillon::viewer {
namespace {

using quillon::testing::TempFolder;

struct PictureCase {
  const char* name;
  int width, height;
  std::function<uint8_t(int x, int y, int channel)> value;
};

TEST(PngFile, QtReadsEveryPixelAsWritten) {
  std::mt19937 random(7);
  const std::vector<PictureCase> cases = {
      {"one pixel", 1, 1, [](int, int, int c) { return uint8_t(40 * c + 7); }},
      {"flat background", 800, 600, [](int, int, int c) { return uint8_t(245 + c); }},
      {"odd size, gradient", 37, 13,
       [](int x, int y, int c) { return uint8_t(x * 7 + y * 3 + c * 50); }},
      {"noise", 300, 200, [&](int, int, int) { return uint8_t(random()); }},
      // Long runs, repeats further apart than a match may reach, and repeats
      // longer than one match.
      {"stripes", 5000, 9, [](int x, int y, int) { return uint8_t(x / 1000 * 60 + y); }},
  };
  for (const PictureCase& c : cases) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        for (int channel = 0; channel < 3; ++channel) rgb.push_back(c.value(x, y, channel));
    const std::string png = PngBytes(c.width, c.height, rgb);
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                   static_cast<int>(png.size()), "PNG"))
        << c.name;
    ASSERT_EQ(image.width(), c.width) << c.name;
    ASSERT_EQ(image.height(), c.height) << c.name;
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const QRgb p = image.pixel(x, y);
        const uint8_t* want = &rgb[(static_cast<size_t>(y) * c.width + x) * 3];
        wrong += qRed(p) != want[0] || qGreen(p) != want[1] || qBlue(p) != want[2];
      }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(PngFile, AFlatPictureIsSmall) {
  const std::vector<uint8_t> rgb(800 * 600 * 3, 200);
  EXPECT_LT(PngBytes(800, 600, rgb).size(), 20000u);
}

TEST(PngFile, AFileInAMissingFolderIsNotWritten) {
  TempFolder folder;
  const std::string path = folder / "missing/p.png";
  std::string error;
  EXPECT_FALSE(WritePng(path, 1, 1, {1, 2, 3}, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace quillon::viewer
