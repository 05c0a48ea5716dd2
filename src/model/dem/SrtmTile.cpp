/*
 * Reads one elevation tile into memory and answers heights inside it. Read chooses the grid side
 * from the file size alone, decodes each big-endian byte pair into a signed sample in row order,
 * and passes the samples to the private constructor. AltitudeAt turns a position into a fractional
 * row and column counted from the north-west corner, then blends the four samples around it,
 * leaving out voids.
 */
#include "model/dem/SrtmTile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/ReadOnlyFile.h"

namespace tessaro {
namespace {

// The file size alone picks the grid: 1201 × 1201 × 2 = 2,884,802 bytes or 3601 × 3601 × 2 =
// 25,934,402 bytes. Any other size is refused.
constexpr std::array<int, 2> kTileSides = {1201, 3601};
constexpr size_t kBytesPerSample = 2;

std::optional<int> SideForSize(size_t bytes) {
  for (const int side : kTileSides) {
    if (bytes == static_cast<size_t>(side) * side * kBytesPerSample) return side;
  }
  return std::nullopt;
}

// The high byte comes first, and the 16 bits are read as two's complement, so 0x80 0x00 gives
// -32768 (kVoid).
std::int16_t FromBigEndian(unsigned char high, unsigned char low) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
}

}  // namespace

SrtmTile::SrtmTile(int side, int southLatitude, int westLongitude,
                   std::vector<std::int16_t> samples)
    : side_(side), south_(southLatitude), west_(westLongitude), samples_(std::move(samples)) {}

std::optional<SrtmTile> SrtmTile::Read(const std::filesystem::path& path, int southLatitude,
                                       int westLongitude) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) return std::nullopt;
  const auto side = SideForSize(file.Size());
  if (!side) return std::nullopt;
  std::vector<char> bytes(file.Size());
  const auto read = file.Read(bytes.data(), bytes.size());
  // A short read refuses the whole tile.
  if (!read || *read != bytes.size()) return std::nullopt;
  std::vector<std::int16_t> samples(bytes.size() / kBytesPerSample);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = FromBigEndian(static_cast<unsigned char>(bytes[2 * i]),
                               static_cast<unsigned char>(bytes[2 * i + 1]));
  }
  return SrtmTile(*side, southLatitude, westLongitude, std::move(samples));
}

std::string SrtmTile::FileName(int southLatitude, int westLongitude) {
  char name[32];  // room for any int, though degrees need 7 characters
  std::snprintf(name, sizeof name, "%c%02d%c%03d.hgt", southLatitude < 0 ? 'S' : 'N',
                std::abs(southLatitude), westLongitude < 0 ? 'W' : 'E', std::abs(westLongitude));
  return name;
}

std::optional<double> SrtmTile::AltitudeAt(double latitude, double longitude) const {
  const double last = side_ - 1;
  // Rows grow southwards from the north edge. With side 1201, south 41 and latitude 41.25, the row
  // is 0.75 × 1200 = 900.
  const double row = (south_ + 1 - latitude) * last;
  const double column = (longitude - west_) * last;
  if (!(row >= 0 && row <= last && column >= 0 && column <= last)) return std::nullopt;
  // On the last row or column, the cell before it is used with a fraction of 1, so the index stays
  // below side_. For example, row 1200 gives top 1199 and down 1.
  const int top = std::min(static_cast<int>(row), side_ - 2);
  const int left = std::min(static_cast<int>(column), side_ - 2);
  const double down = row - top, across = column - left;
  const std::array<double, 4> weights = {(1 - down) * (1 - across), (1 - down) * across,
                                         down * (1 - across), down * across};
  const std::array<std::int16_t, 4> heights = {Sample(top, left), Sample(top, left + 1),
                                               Sample(top + 1, left), Sample(top + 1, left + 1)};
  double sum = 0, weightSum = 0;
  for (size_t i = 0; i < heights.size(); ++i) {
    // Void corners are skipped, and the sum is later divided by the weight that remains, so their
    // share goes to the others in proportion.
    if (heights[i] == kVoid) continue;
    sum += weights[i] * heights[i];
    weightSum += weights[i];
  }
  // A void sample with all the weight (the position on it) is filled from the others alike.
  if (weightSum <= 0) {
    // Reached when the position lies exactly on a void sample, or on an edge between two of them,
    // so the non-void samples have zero weight. Their plain mean is used instead.
    int count = 0;
    for (const std::int16_t h : heights) {
      if (h == kVoid) continue;
      sum += h;
      ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
  }
  return sum / weightSum;
}

}  // namespace tessaro
