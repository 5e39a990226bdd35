/*
 * Packs rows of RGB bytes into a PNG image in memory and hands it to WriteFileAtomically. PngBytes
 * puts a filter byte before each row, has Deflate compress the result, wraps that in a zlib header
 * and checksum, and sends the parts through Chunk, which adds length and CRC. Deflate writes
 * through a BitWriter, using FixedSymbol for a single byte and Match for a repeat. The chunks must
 * stay in the order IHDR, IDAT, IEND.
 */
#include "viewing/png_file.h"

#include <array>

#include "toolkit/atomic_file.h"

namespace quillon::viewer {
namespace {

// Inverted on the way in and out, so that the result of one call can be given as `crc` to go on
// with more data. The table is built once, on the first call.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Empty input gives 1. The single byte 97 makes both sums 98, so the result is 0x00620062.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// Bits into bytes, least significant first, as deflate packs them.
class BitWriter {
 public:
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit(value >> i & 1);
  }
  // A Huffman code, sent from its most significant bit.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit(code >> i & 1);
  }
  std::vector<uint8_t> Finish() {
    // A last byte that isn't full goes out with zeros in its upper bits. The buffer is moved away,
    // so the writer is used up afterwards.
    if (used_) bytes_.push_back(current_);
    return std::move(bytes_);
  }

 private:
  void Bit(uint32_t bit) {
    current_ |= static_cast<uint8_t>(bit << used_);
    if (++used_ == 8) bytes_.push_back(current_), current_ = 0, used_ = 0;
  }
  std::vector<uint8_t> bytes_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of `symbol` (0 to 287).
void FixedSymbol(BitWriter& out, int symbol) {
  // Literals run to 255, 256 ends the block, and lengths begin at 257. Symbol 65 becomes 0x71 in 8
  // bits, symbol 200 becomes 0x1C8 in 9.
  if (symbol < 144)
    out.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    out.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    out.Code(symbol - 256, 7);
  else
    out.Code(0xC0 + symbol - 280, 8);
}

// Entry l belongs to symbol 257 + l and is the shortest length it stands for; the extra bits
// counted in kLengthExtra add the rest.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Takes the largest base not above each value and sends the rest as extra bits. Length 20 and
// distance 100 give symbol 269 with 1 in two bits, then distance code 13 with 3 in five bits. A
// length below 3 or a distance below 1 would run the searches off the front of the tables.
void Match(BitWriter& out, int length, int distance) {
  int l = 28;
  while (kLengthBase[l] > length) --l;
  FixedSymbol(out, 257 + l);
  out.Bits(length - kLengthBase[l], kLengthExtra[l]);
  int d = 29;
  while (kDistanceBase[d] > distance) --d;
  out.Code(d, 5);
  out.Bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

// One final block of fixed codes; repeats are found through a table of the
// last place each three bytes were seen (greedy, no chains).
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data) {
  constexpr int kWindow = 32768, kMaxLength = 258, kHashBits = 15;
  BitWriter out;
  out.Bits(1, 1);  // the last block
  out.Bits(1, 2);  // fixed codes
  std::vector<int> last(size_t{1} << kHashBits, -1);
  // Reads three bytes, so i + 3 <= n must hold.
  auto hash = [&](size_t i) {
    const uint32_t v = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
    return (v * 2654435761u) >> (32 - kHashBits);
  };
  const size_t n = data.size();
  size_t i = 0;
  while (i < n) {
    int length = 0, distance = 0;
    if (i + 3 <= n) {
      const uint32_t h = hash(i);
      const int candidate = last[h];
      last[h] = static_cast<int>(i);
      if (candidate >= 0 && static_cast<int>(i) - candidate <= kWindow) {
        const size_t limit = std::min<size_t>(kMaxLength, n - i);
        // Different triples can share a slot, so the bytes themselves are compared. A match may
        // run into the bytes it is copying: ten equal bytes become one literal and a match of
        // length 9 at distance 1.
        size_t l = 0;
        while (l < limit && data[candidate + l] == data[i + l]) ++l;
        if (l >= 3) length = static_cast<int>(l), distance = static_cast<int>(i) - candidate;
      }
    }
    if (length == 0) {
      FixedSymbol(out, data[i]);
      ++i;
      continue;
    }
    Match(out, length, distance);
    // The places inside the match are remembered too, so that the next
    // repeat can start from any of them.
    for (size_t j = i + 1; j < i + static_cast<size_t>(length) && j + 3 <= n; ++j)
      last[hash(j)] = static_cast<int>(j);
    i += static_cast<size_t>(length);
  }
  FixedSymbol(out, 256);
  return out.Finish();
}

void Put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift & 0xFF));
}

void Chunk(std::string& png, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the CRC covers the type as well.
  Put32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.append(reinterpret_cast<const char*>(typed.data()), typed.size());
  Put32(png, Crc32(typed.data(), typed.size()));
}

}  // namespace

// `rgb` must hold width * height * 3 bytes, top row first, with no padding between rows.
std::string PngBytes(int width, int height, const std::vector<uint8_t>& rgb) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::vector<uint8_t> header;
  for (uint32_t v : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
    for (int shift = 24; shift >= 0; shift -= 8)
      header.push_back(static_cast<uint8_t>(v >> shift & 0xFF));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filters, not interlaced
  Chunk(png, "IHDR", header);

  // Each row after its filter byte: none.
  const size_t row = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + static_cast<std::ptrdiff_t>(row * y),
               rgb.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)));
  }
  std::vector<uint8_t> zlib = {0x78, 0x01};
  const std::vector<uint8_t> deflated = Deflate(raw);
  zlib.insert(zlib.end(), deflated.begin(), deflated.end());
  // Taken over the raw rows, not the compressed bytes, and stored with its highest byte first.
  const uint32_t adler = Adler32(raw);
  for (int shift = 24; shift >= 0; shift -= 8)
    zlib.push_back(static_cast<uint8_t>(adler >> shift & 0xFF));
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
              std::string& error) {
  return WriteFileAtomically(path, PngBytes(width, height, rgb), error);
}

}  // namespace quillon::viewer
