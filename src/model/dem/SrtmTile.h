#pragma once
// One elevation tile of the published one-degree layout: a square grid of big-endian 16-bit
// heights in metres above the geoid, rows from north to south, columns from west to east,
// the last row and column shared with the neighbouring tiles. 1201 samples a side for
// 3 arc-seconds (about 90 m), 3601 for 1 arc-second (about 30 m).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

class SrtmTile {
 public:
  // A cell the survey could not measure (radar shadow, water).
  static constexpr std::int16_t kVoid = -32768;

  // Reads the tile whose south-west corner is (southLatitude, westLongitude) in whole
  // degrees; none when the file cannot be read or its size is neither grid's.
  static std::optional<SrtmTile> Read(const std::filesystem::path& path, int southLatitude,
                                      int westLongitude);

  // The tile's file name for the south-west corner, e.g. "N41E002.hgt" or "S09W078.hgt".
  static std::string FileName(int southLatitude, int westLongitude);

  // The height in metres at a position (degrees, WGS 84) inside the tile, edges included,
  // interpolated bilinearly between the four samples around it; a void sample gives its
  // weight to those of the four that are not void. None outside the tile or when all four
  // are void. Within the grid's own accuracy: exact on the samples.
  std::optional<double> AltitudeAt(double latitude, double longitude) const;

 private:
  SrtmTile(int side, int southLatitude, int westLongitude, std::vector<std::int16_t> samples);

  std::int16_t Sample(int row, int column) const { return samples_[row * side_ + column]; }

  int side_;
  int south_, west_;
  std::vector<std::int16_t> samples_;
};

}  // namespace tessaro
