// Pictures as PNG files, for a front end without an image library: 8-bit
// RGB, compressed (deflate with fixed codes, which the flat background of a
// model's picture suits well).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::viewer {

// The PNG file of a picture `width` x `height` given as rows of RGB bytes,
// top row first.
std::string PngBytes(int width, int height, const std::vector<uint8_t>& rgb);

// The PNG written to `path` whole or not at all; false with `error` set.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
              std::string& error);

}  // namespace quillon::viewer
