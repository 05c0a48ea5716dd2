/*
 * Answers terrain heights by picking the one-degree tile for a position and asking it. TileAt
 * loads each tile from the folder on first use. tiles_ keeps every attempt, found or not, for as
 * long as the object lives.
 */
#include "model/dem/SrtmTileFolder.h"

#include <cctype>
#include <cmath>

namespace tessaro {
namespace {

// Uses floor rather than truncation, so -0.5 gives -1, which is the tile S01 or W001.
std::pair<int, int> SouthWestCorner(double latitude, double longitude) {
  return {static_cast<int>(std::floor(latitude)), static_cast<int>(std::floor(longitude))};
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<double> SrtmTileFolder::AltitudeAt(double latitude, double longitude) {
  const auto [south, west] = SouthWestCorner(latitude, longitude);
  // A position on a whole degree lies on the shared edge of the tiles south or west of it
  // too, so any of them present answers.
  const int southSteps = latitude == south ? 1 : 0;
  const int westSteps = longitude == west ? 1 : 0;
  for (int down = 0; down <= southSteps; ++down) {
    for (int left = 0; left <= westSteps; ++left) {
      const SrtmTile* tile = TileAt(south - down, west - left);
      if (tile == nullptr) continue;
      if (const auto height = tile->AltitudeAt(latitude, longitude)) return height;
    }
  }
  return std::nullopt;
}

std::string SrtmTileFolder::TileNameAt(double latitude, double longitude) {
  const auto [south, west] = SouthWestCorner(latitude, longitude);
  return SrtmTile::FileName(south, west);
}

const SrtmTile* SrtmTileFolder::TileAt(int southLatitude, int westLongitude) {
  const auto key = std::make_pair(southLatitude, westLongitude);
  auto found = tiles_.find(key);
  if (found == tiles_.end()) {
    const std::string name = SrtmTile::FileName(southLatitude, westLongitude);
    auto tile = SrtmTile::Read(folder_ / name, southLatitude, westLongitude);
    // The published capitalisation is tried first, then all lower case, e.g. n41e002.hgt.
    if (!tile) tile = SrtmTile::Read(folder_ / LowerCase(name), southLatitude, westLongitude);
    // A failed read is stored as none as well, so each missing tile is looked for only once.
    found = tiles_.emplace(key, std::move(tile)).first;
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace tessaro
