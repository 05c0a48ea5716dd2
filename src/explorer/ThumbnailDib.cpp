/*
 * Converts 100 x 50 RGB thumbnails to and from a device-independent bitmap: a 40-byte
 * little-endian information header, a colour table, then pixel rows stored bottom row first, each
 * padded to whole 32-bit words. EncodeThumbnail writes 4 bits per pixel with a 16-entry palette
 * built from the first distinct colours it meets. DecodeThumbnail checks the header with
 * ThumbnailLayout and checks the total length against the sizes LayoutFor derives. It then reads
 * each row with PixelOfRow at whatever depth the header names. RowBytes and LayoutFor are shared
 * by both directions, so the sizes written and the sizes expected always agree.
 */
#include "explorer/ThumbnailDib.h"

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

// The depth EncodeThumbnail writes, which gives a 16-entry palette. kBitCounts holds the depths
// that ThumbnailLayout accepts when reading.
constexpr int kEncodedBitCount = 4;
constexpr int kEncodedColours = 1 << kEncodedBitCount;
constexpr std::uint32_t kColourEntryBytes = 4;
constexpr std::array<int, 6> kBitCounts = {1, 4, 8, 16, 24, 32};

// Little-endian. The top byte is cast to uint32 before the shift so it is never shifted into the
// sign bit of an int. The caller must ensure that at + 3 is in range.
std::uint32_t Read32(std::span<const std::uint8_t> bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> bytes, size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
// Writes the low byte first, matching Read32 and Read16.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int bitCount) {
  // At 4 bits: 100 * 4 = 400 bits, (400 + 31) / 32 = 13 words = 52 bytes. At 1 bit: (100 + 31) /
  // 32 = 4 words = 16 bytes. At 24 bits: 2431 / 32 = 75 words = 300 bytes.
  return static_cast<std::uint32_t>((kThumbnailWidth * bitCount + 31) / 32 * 4);
}

DibLayout LayoutFor(int bitCount) {
  DibLayout layout;
  layout.bitCount = bitCount;
  // Only depths below 16 have a table of 2^bits entries of 4 bytes: 64 bytes at 4 bits, 1024 at 8
  // bits. Depths of 16, 24 and 32 hold their colours in the pixels.
  layout.colourTableBytes = bitCount < 16 ? (1u << bitCount) * kColourEntryBytes : 0;
  // At 4 bits this is 52 * 50 = 2600 bytes.
  layout.imageBytes = RowBytes(bitCount) * kThumbnailHeight;
  return layout;
}

// The colour of pixel x of a row at the layout's depth.
Rgb PixelOfRow(std::span<const std::uint8_t> row, int x, const DibLayout& layout,
               std::span<const std::uint8_t> table) {
  const int bits = layout.bitCount;
  if (bits < 16) {
    // The leftmost pixel sits in the high bits of a byte. At 4 bits, x = 2 gives bit 8, byte 1 and
    // shift 4 (the high nibble), and x = 3 gives bit 12, byte 1 and shift 0 (the low nibble). At 1
    // bit, x = 9 gives byte 1 and shift 6.
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    const unsigned index = (row[static_cast<size_t>(bit / 8)] >> shift) & ((1u << bits) - 1);
    const size_t at = index * kColourEntryBytes;
    // Each table entry is stored as blue, green, red, reserved, so the bytes are reversed into r,
    // g, b.
    return {table[at + 2], table[at + 1], table[at]};
  }
  if (bits == 16) {
    // The 16-bit pixel is read as 5-5-5 with red in bits 10 to 14. Each 5-bit value is stretched
    // to 0..255: 31 gives 255, and 16 gives 16 * 255 / 31 = 131.
    const unsigned v = Read16(row, static_cast<size_t>(x) * 2);
    const auto five = [v](int shift) {
      return static_cast<std::uint8_t>(((v >> shift) & 31) * 255 / 31);
    };
    return {five(10), five(5), five(0)};
  }
  // At 24 or 32 bits a pixel is 3 or 4 bytes with blue first. The fourth byte of a 32-bit pixel is
  // ignored.
  const size_t at = static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
  return {row[at + 2], row[at + 1], row[at]};
}

}  // namespace

// Header fields: size at 0, width at 4, height at 8, planes at 12, bit count at 14, compression at
// 16, image size at 20. A negative (top-down) height, read as unsigned, never equals 50, so only
// bottom-up bitmaps pass.
std::optional<DibLayout> ThumbnailLayout(std::span<const std::uint8_t> header) {
  // Checked first so that every offset read below (up to 23) lies inside the span.
  if (header.size() < kDibHeaderSize) return std::nullopt;
  const int bitCount = Read16(header, 14);
  const bool knownDepth =
      std::find(kBitCounts.begin(), kBitCounts.end(), bitCount) != kBitCounts.end();
  if (Read32(header, 0) != kDibHeaderSize || Read32(header, 4) != kThumbnailWidth ||
      Read32(header, 8) != kThumbnailHeight || Read16(header, 12) != 1 || !knownDepth ||
      Read32(header, 16) != 0) {
    return std::nullopt;
  }
  const DibLayout layout = LayoutFor(bitCount);
  // The image-size field must equal the computed size exactly, so a header that leaves it 0 is
  // rejected.
  if (Read32(header, 20) != layout.imageBytes) return std::nullopt;
  return layout;
}

// Rows are scanned from the bottom up, so `indices` already holds the pixels in file order. A
// colour not yet in the table is added while fewer than 16 are known. When 16 are known, `found`
// stays at end(), and end() - begin() = 16 is clamped to index 15.
std::vector<std::uint8_t> EncodeThumbnail(const RgbImage& image) {
  const DibLayout layout = LayoutFor(kEncodedBitCount);
  std::vector<Rgb> colours;
  std::vector<std::uint8_t> indices;
  for (int y = kThumbnailHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kThumbnailWidth; ++x) {
      const Rgb pixel = image.PixelAt(x, y);
      auto found = std::find(colours.begin(), colours.end(), pixel);
      if (found == colours.end() && colours.size() < kEncodedColours) {
        found = colours.insert(colours.end(), pixel);
      }
      indices.push_back(static_cast<std::uint8_t>(
          std::min<std::ptrdiff_t>(found - colours.begin(), kEncodedColours - 1)));
    }
  }
  // The result is 40 + 64 + 2600 = 2704 bytes, the length DecodeThumbnail requires for a 4-bit
  // bitmap.
  std::vector<std::uint8_t> dib;
  Put32(dib, kDibHeaderSize);
  Put32(dib, kThumbnailWidth);
  Put32(dib, kThumbnailHeight);
  Put16(dib, 1);
  Put16(dib, kEncodedBitCount);
  Put32(dib, 0);  // uncompressed
  Put32(dib, layout.imageBytes);
  // The four zero fields are horizontal resolution, vertical resolution, colours used and colours
  // important.
  for (int i = 0; i < 4; ++i) Put32(dib, 0);  // resolution and colour counts: defaults
  // Pads a palette of fewer than 16 colours with value-initialised entries, so the table is always
  // 64 bytes.
  colours.resize(kEncodedColours);
  // Each entry is packed so its bytes come out blue, green, red, 0, the order PixelOfRow reads
  // back.
  for (const Rgb& c : colours) Put32(dib, static_cast<std::uint32_t>(c.b | c.g << 8 | c.r << 16));
  const size_t rowBytes = RowBytes(kEncodedBitCount);
  for (int y = 0; y < kThumbnailHeight; ++y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < kThumbnailWidth; ++x) {
      // `indices` is already bottom-up, so y here is the file row, not the picture row.
      const std::uint8_t index = indices[static_cast<size_t>(y * kThumbnailWidth + x)];
      // An even x goes in the high nibble and an odd x in the low one, which is the bit order
      // PixelOfRow expects. Bytes 50 and 51 of each row stay zero as padding.
      row[static_cast<size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    dib.insert(dib.end(), row.begin(), row.end());
  }
  return dib;
}

RgbImage DecodeThumbnail(std::span<const std::uint8_t> dib) {
  const std::optional<DibLayout> layout = ThumbnailLayout(dib);
  // Trailing or missing bytes are rejected as well as a bad header. Either way a
  // default-constructed RgbImage is returned.
  if (!layout || dib.size() != kDibHeaderSize + layout->colourTableBytes + layout->imageBytes) {
    return {};
  }
  const auto table = dib.subspan(kDibHeaderSize, layout->colourTableBytes);
  const auto pixels = dib.subspan(kDibHeaderSize + layout->colourTableBytes);
  const size_t rowBytes = RowBytes(layout->bitCount);
  RgbImage image;
  image.width = kThumbnailWidth;
  image.height = kThumbnailHeight;
  for (int y = 0; y < kThumbnailHeight; ++y) {
    // Picture row y comes from file row 49 - y, so the image comes out top row first.
    const auto row =
        pixels.subspan(static_cast<size_t>(kThumbnailHeight - 1 - y) * rowBytes, rowBytes);
    for (int x = 0; x < kThumbnailWidth; ++x) {
      const Rgb c = PixelOfRow(row, x, *layout, table);
      // `rgb` holds three bytes per pixel, row after row.
      image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
    }
  }
  return image;
}

}  // namespace tessaro
