#pragma once
// A folder of elevation tiles (SrtmTile), named as published ("N41E002.hgt", or in lower
// case), read the first time a position needs one and kept for the next.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/dem/SrtmTile.h"

namespace tessaro {

class SrtmTileFolder {
 public:
  explicit SrtmTileFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The terrain height in metres at a position (degrees, WGS 84); none when the folder has
  // no readable tile there or the samples around it are void.
  std::optional<double> AltitudeAt(double latitude, double longitude);

  // The file name of the tile a position falls in (see SrtmTile::FileName).
  static std::string TileNameAt(double latitude, double longitude);

 private:
  const SrtmTile* TileAt(int southLatitude, int westLongitude);

  std::filesystem::path folder_;
  // Tried once each: a missing or unreadable tile stays none.
  std::map<std::pair<int, int>, std::optional<SrtmTile>> tiles_;
};

}  // namespace tessaro
