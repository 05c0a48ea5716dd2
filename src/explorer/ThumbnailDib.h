#pragma once
// A track's thumbnail as the cache stores it: a device-independent bitmap of 100 x 50
// pixels (the 40-byte information header, the colour table, the pixel rows bottom-up).
// Written with 4 bits per pixel; read back at any of the depths a bitmap may have.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "view/RgbImage.h"

namespace tessaro {

inline constexpr int kThumbnailWidth = 100;
inline constexpr int kThumbnailHeight = 50;
inline constexpr std::uint32_t kDibHeaderSize = 40;

// What the information header says about the bytes that follow it.
struct DibLayout {
  int bitCount = 0;
  std::uint32_t colourTableBytes = 0;
  std::uint32_t imageBytes = 0;
};

// The layout of a thumbnail header (40 bytes): none unless its size field is 40, it is
// 100 x 50, one plane, uncompressed, with 1, 4, 8, 16, 24 or 32 bits per pixel and an
// image size that matches that depth.
std::optional<DibLayout> ThumbnailLayout(std::span<const std::uint8_t> header);

// The whole bitmap of `image` (100 x 50), with a 16-colour table of the colours it uses;
// colours beyond 16 take the last entry.
std::vector<std::uint8_t> EncodeThumbnail(const RgbImage& image);

// The picture of a whole bitmap (header, table, pixels), top row first; an invalid image
// when the bytes are no sane thumbnail.
RgbImage DecodeThumbnail(std::span<const std::uint8_t> dib);

}  // namespace tessaro
