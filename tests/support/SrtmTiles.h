#pragma once
// Elevation tiles made by the tests: a grid of big-endian 16-bit heights, rows from north.

#include <cstdint>
#include <functional>
#include <string>

namespace tessaro::testing {

inline constexpr int kThreeSecondSide = 1201;
inline constexpr int kOneSecondSide = 3601;

// The bytes of a tile `side` samples a side whose sample (row, column) is height(row, column).
inline std::string SrtmTileBytes(int side, const std::function<std::int16_t(int, int)>& height) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(side) * side * 2);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const auto value = static_cast<std::uint16_t>(height(row, column));
      bytes.push_back(static_cast<char>(value >> 8));
      bytes.push_back(static_cast<char>(value & 0xff));
    }
  }
  return bytes;
}

// A plane: 1000 m at the north-west corner, 2 m higher a sample east, 1 m lower a sample south.
inline std::int16_t Slope(int row, int column) {
  return static_cast<std::int16_t>(1000 + 2 * column - row);
}

}  // namespace tessaro::testing
