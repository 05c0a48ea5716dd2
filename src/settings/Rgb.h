#pragma once
// A colour as the consumers keep it (three bytes) and as it is stored: a Windows COLORREF,
// 0x00BBGGRR with red in the low byte, held in a 32-bit settings integer.

#include <cstdint>

namespace tessaro {

using ColorRef = std::uint32_t;

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  // Exact; the top byte of `value` is ignored.
  static constexpr Rgb FromColorRef(ColorRef value) {
    return {static_cast<std::uint8_t>(value & 0xFFu),
            static_cast<std::uint8_t>((value >> 8) & 0xFFu),
            static_cast<std::uint8_t>((value >> 16) & 0xFFu)};
  }
  constexpr ColorRef ToColorRef() const {
    return ColorRef{r} | (ColorRef{g} << 8) | (ColorRef{b} << 16);
  }

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace tessaro
