#pragma once
// A 24-bit picture in memory, as the profile is rendered for image files: 3 bytes per
// pixel (red, green, blue), rows top row first, no padding between rows.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/Rgb.h"

namespace tessaro {

struct RgbImage {
  static constexpr int kChannels = 3;

  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<std::uint8_t> rgb;

  // True when both sides are positive and `rgb` holds exactly width x height pixels.
  bool IsValid() const {
    return width > 0 && height > 0 &&
           rgb.size() ==
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
  }
  // The pixel at column x, row y (both inside the image).
  Rgb PixelAt(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          kChannels;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

}  // namespace tessaro
